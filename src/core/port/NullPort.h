#pragma once
// A port that shows and plays nothing and answers every question with its
// default: for headless tools, benchmarks and searches.

#include "core/port/Port.h"

namespace sortwhirl {

class NullPort : public Port {
public:
    void Beep() override {}
    void Play(Sound) override {}
    void Redraw() override {}
    void RedrawAndPause(double) override {}
    Answer MessageBox(const std::string&, BoxStyle style, const std::string&) override {
        return IsYesNo(style) ? Answer::No : Answer::Ok;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
    void ShowMessageWindow(const std::string&) override {}
    void ShowHelp(HelpPage) override {}
};

}  // namespace sortwhirl
