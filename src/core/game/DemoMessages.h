#pragma once
// The demonstration's messages, shown one by one in the banner over the
// board whenever the played keystrokes hold an "s".

#include <optional>
#include <string>
#include <vector>

namespace sortwhirl {

// Messages up to this length are centred in the banner, longer ones left-aligned.
constexpr std::size_t kCentredDemoMessageLength = 80;

// The banner's first words.
extern const char* const kDemoIntroduction;

class DemoMessages {
public:
    void Load(std::vector<std::string> messages) { messages_ = std::move(messages); }
    // The next message (moving past it), nothing once all have been shown.
    std::optional<std::string> TakeNext();
    void Rewind() { next_ = 0; }
    int next() const { return next_; }
    int count() const { return static_cast<int>(messages_.size()); }

private:
    std::vector<std::string> messages_;
    int next_ = 0;  // NextDemoMessage
};

}  // namespace sortwhirl
