#pragma once
// The game's door to the screen, speaker and user, made of Qt: beeps,
// synchronous sounds, repaints and pauses that handle no input, message
// boxes, input boxes and the message window.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/port/Port.h"

namespace sortwhirl {

// A window that knows what a redraw in the middle of a move changes on it
// (the game window: the cells of the board the move touched, Carl's picture
// and the side panel). Redraw has it mark those for painting and then paints
// just them, at once; a window without a client is repainted whole.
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
    // Hands the port a window it serves: Redraw repaints it while it is
    // visible, through `client` (if any) only what changed; `browser` (if any) answers
    // BrowseForLevel. A window is served until StopServing or until it is
    // destroyed, whichever comes first.
    void Serve(QWidget& window, RedrawClient* client = nullptr, LevelBrowserHost* browser = nullptr);
    void StopServing(const QWidget& window);

    // Serves a window for as long as it lives on the stack.
    class Serving {
    public:
        Serving(QtPort& port, QWidget& window, RedrawClient* client = nullptr, LevelBrowserHost* browser = nullptr)
            : port_(port), window_(window) {
            port_.Serve(window, client, browser);
        }
        ~Serving() { port_.StopServing(window_); }
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;

    private:
        QtPort& port_;
        QWidget& window_;
    };

    // Beep.wav from the program's folder, or the system bell without sound output.
    void Beep() override;
    // The path is a file-system path (UTF-8), not a game text.
    void PlayWave(const std::string& path) override;
    void Redraw() override;
    void RedrawAndPause(double seconds) override;
    Answer MessageBox(const std::string& text, BoxStyle style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowMessageWindow(const std::string& messageText) override;
    void ShowHelp(HelpPage page) override;
    // Asks the served window that shows the level browser; "" when there is none.
    std::string BrowseForLevel() override;

private:
    struct Served {
        QPointer<QWidget> window;  // null once the window is gone
        RedrawClient* client;
        LevelBrowserHost* browser;
    };

    static QWidget* DialogParent();
    // Every box, dialog or window the port opens is opened after this: a
    // redraw, so that what stands behind a message is what the move left
    // (the blast that blew up a letter, not the bomb still falling).
    void BeforeModal();

    std::vector<Served> served_;
};

}  // namespace sortwhirl
