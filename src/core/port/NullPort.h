#pragma once
// A port that shows and plays nothing and answers every question with its
// default: for headless tools, benchmarks and searches.

#include "core/port/Port.h"

namespace sortwhirl {

class NullPort : public Port {
public:
    void Beep() override {}
    void PlayWave(const std::string&) override {}
    void Redraw() override {}
    void RedrawAndPause(double) override {}
    int MessageBox(const std::string&, int style, const std::string&) override {
        return (style == kYesNoQuestion || style == kYesNoExclamation) ? kAnswerNo : kAnswerOk;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
    void ShowMessageWindow(const std::string&) override {}
    void ShowHelp(HelpPage) override {}
};

}  // namespace sortwhirl
