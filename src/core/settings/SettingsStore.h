#pragma once
// Per-user text settings addressed by section and key, under the
// application "Sortwhirl". A key never written reads as "".

#include <map>
#include <string>
#include <utility>

namespace sortwhirl {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Get(const std::string& section, const std::string& key) const = 0;
    // Returns false when the value could not be stored.
    virtual bool Set(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// Settings kept in memory only: for tests and headless tools.
class MemorySettingsStore : public SettingsStore {
public:
    std::string Get(const std::string& section, const std::string& key) const override {
        auto it = values_.find({section, key});
        return it == values_.end() ? std::string() : it->second;
    }
    bool Set(const std::string& section, const std::string& key, const std::string& value) override {
        values_[{section, key}] = value;
        return true;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace sortwhirl
