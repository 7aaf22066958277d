#pragma once
// The game's door to the screen, speaker and user, made of Qt: beeps,
// synchronous sounds, repaints and pauses that handle no input, message
// boxes, input boxes and the message window.

#include "core/port/Port.h"

class QWidget;

namespace sortwhirl {

// A window with more to bring up to date than its painting when the game asks
// for a redraw in the middle of a move (the game window moves Carl's picture
// to where the board has him and refreshes its side panel). Redraw calls it
// before repainting, and every box or dialog before it opens, so that what
// stands behind a message is what the move left.
class RedrawClient {
public:
    virtual void BeforeRedraw() = 0;

protected:
    ~RedrawClient() = default;
};

// The window of the game being played, which shows the level browser for
// the game's "l" (it knows the game folder, the prefix and the level number).
class LevelBrowserHost {
public:
    virtual std::string BrowseForLevel() = 0;

protected:
    ~LevelBrowserHost() = default;
};

class QtPort : public Port {
public:
    // Beep.wav from the program's folder, or the system bell without sound output.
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
    // Asks the open game window; "" when there is none.
    std::string BrowseForLevel() override;

private:
    static QWidget* DialogParent();
    // Brings every open RedrawClient up to date.
    static void UpdateClients();
};

}  // namespace sortwhirl
