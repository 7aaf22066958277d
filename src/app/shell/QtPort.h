#pragma once
// The game's door to the screen, speaker and user, made of Qt: beeps,
// synchronous sounds, repaints and pauses that handle no input, message
// boxes, input boxes and the message window.

#include <QPointer>
#include <QString>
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

class QtPort : public Port {
public:
    // The wave files are looked for in `soundFolder`, the game's data folder.
    explicit QtPort(QString soundFolder);
    // ... or in the program's own folder.
    QtPort();

    // Hands the port a window it serves: Redraw repaints it while it is
    // visible, through `client` (if any) only what changed. A window is
    // served until StopServing or until it is destroyed, whichever comes
    // first.
    void Serve(QWidget& window, RedrawClient* client = nullptr);
    void StopServing(const QWidget& window);

    // Serves a window for as long as it lives on the stack.
    class Serving {
    public:
        Serving(QtPort& port, QWidget& window, RedrawClient* client = nullptr) : port_(port), window_(window) {
            port_.Serve(window, client);
        }
        ~Serving() { port_.StopServing(window_); }
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;

    private:
        QtPort& port_;
        QWidget& window_;
    };

    // Beep.wav from the sound folder, not waited for; the system bell when
    // that cannot be played.
    void Beep() override;
    void Play(Sound sound) override;
    void Redraw() override;
    void RedrawAndPause(double seconds) override;
    Answer MessageBox(const std::string& text, BoxStyle style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowMessageWindow(const std::string& messageText) override;
    void ShowHelp(HelpPage page) override;

private:
    struct Served {
        QPointer<QWidget> window;  // null once the window is gone
        RedrawClient* client;
    };

    static QWidget* DialogParent();
    // Every box, dialog or window the port opens is opened after this: a
    // redraw, so that what stands behind a message is what the move left
    // (the blast that blew up a letter, not the bomb still falling).
    void BeforeModal();
    QString WavePath(const char* fileName) const;

    QString soundFolder_;
    std::vector<Served> served_;
};

}  // namespace sortwhirl
