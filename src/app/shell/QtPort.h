#pragma once
// The game's door to the screen, speaker and user, made of Qt: beeps,
// synchronous sounds, repaints and pauses that handle no input, message
// boxes, input boxes and the message window.

#include "core/port/Port.h"

class QWidget;

namespace sortwhirl {

class QtPort : public Port {
public:
    void Beep() override;
    // The path is a file-system path (UTF-8), not a game text.
    void PlayWave(const std::string& path) override;
    void Redraw() override;
    void RedrawAndPause(double seconds) override;
    int MessageBox(const std::string& text, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowMessageWindow(const std::string& messageText) override;
    void ShowHelp(HelpPage page) override;

private:
    static QWidget* DialogParent();
};

}  // namespace sortwhirl
