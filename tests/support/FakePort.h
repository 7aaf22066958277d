#pragma once
// A scripted stand-in for the windows: answers are queued in advance,
// everything the core shows or plays is recorded, pauses cost nothing.

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/port/Port.h"

namespace sortwhirl {

// Sounds by name in a failed expectation.
inline void PrintTo(Sound sound, std::ostream* out) {
    switch (sound) {
    case Sound::Thunk: *out << "Thunk"; return;
    case Sound::Bomb: *out << "Bomb"; return;
    case Sound::Elevator: *out << "Elevator"; return;
    case Sound::Save: *out << "Save"; return;
    }
    *out << "Sound(" << static_cast<int>(sound) << ")";
}

}  // namespace sortwhirl

namespace sortwhirl::testing {

class FakePort : public Port {
public:
    // --- scripted answers (used in order; defaults when the queue is empty) ---
    std::deque<Answer> messageAnswers;     // default Answer::Ok / Answer::No for Yes/No boxes
    std::deque<std::string> inputAnswers;  // default "" (Cancel)

    // --- what happened ---
    int beeps = 0;
    int redraws = 0;
    std::vector<Sound> sounds;  // in the order they were played
    std::vector<double> pauses;
    struct Box {
        std::string text;
        BoxStyle style;
        std::string title;
    };
    std::vector<Box> messageBoxes;
    struct Input {
        std::string prompt, title, defaultAnswer;
    };
    std::vector<Input> inputBoxes;
    std::vector<std::string> messageWindows;
    std::vector<HelpPage> helpPages;
    // Called as a message window opens, to look at what stands behind it.
    std::function<void(const std::string&)> onMessageWindow;

    void Beep() override { ++beeps; }
    void Play(Sound sound) override { sounds.push_back(sound); }
    void Redraw() override { ++redraws; }
    void RedrawAndPause(double seconds) override {
        ++redraws;
        pauses.push_back(seconds);
    }
    Answer MessageBox(const std::string& text, BoxStyle style, const std::string& title) override {
        messageBoxes.push_back({text, style, title});
        if (!messageAnswers.empty()) {
            Answer a = messageAnswers.front();
            messageAnswers.pop_front();
            return a;
        }
        return IsYesNo(style) ? Answer::No : Answer::Ok;
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override {
        inputBoxes.push_back({prompt, title, defaultAnswer});
        if (inputAnswers.empty()) return "";
        std::string a = inputAnswers.front();
        inputAnswers.pop_front();
        return a;
    }
    void ShowMessageWindow(const std::string& messageText) override {
        if (onMessageWindow) onMessageWindow(messageText);
        messageWindows.push_back(messageText);
    }
    void ShowHelp(HelpPage page) override { helpPages.push_back(page); }
};

}  // namespace sortwhirl::testing
