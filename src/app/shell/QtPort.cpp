/*
 * Implements the game's Port with Qt. Sounds go through the wave player, and the beep falls back
 * to the system bell. Redraws walk a list of served windows and paint each one either whole or
 * through its RedrawClient. Every box or window opened here first calls BeforeModal, then takes
 * the active modal widget or the active window as its parent. Pauses keep painting and window
 * events running while keys and clicks wait in the queue.
 */
#include "shell/QtPort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "help/HelpWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageWindow.h"
#include "shell/PauseLoop.h"
#include "shell/WavePlayer.h"
#include "widgets/QtText.h"

namespace sortwhirl {

QtPort::QtPort(QString soundFolder) : soundFolder_(std::move(soundFolder)) {}

QtPort::QtPort() : QtPort(QCoreApplication::applicationDirPath()) {}

QString QtPort::WavePath(const char* fileName) const {
    // For example, the folder "/opt/game/data" and "Beep.wav" give "/opt/game/data/Beep.wav".
    return soundFolder_ + QLatin1Char('/') + QLatin1String(fileName);
}

void QtPort::Beep() {
    // The bell sounds only when PlayWaveAndGoOn reports no module, no output or no playable file;
    // a beep left out because enough sounds are playing counts as played.
    if (!PlayWaveAndGoOn(WavePath(kBeepWave))) QApplication::beep();
}

void QtPort::Play(Sound sound) { PlayWaveToEnd(WavePath(WaveFileName(sound))); }

void QtPort::Serve(QWidget& window, RedrawClient* client) {
    // Removing any earlier entry first keeps one entry per window, so serving a window again
    // replaces its client.
    StopServing(window);
    served_.push_back({&window, client});
}

void QtPort::StopServing(const QWidget& window) {
    // Entries whose window has been destroyed (null QPointer) are dropped here too, so the list
    // does not keep dead windows.
    std::erase_if(served_, [&](const Served& s) { return s.window.isNull() || s.window.data() == &window; });
}

void QtPort::Redraw() {
    for (const Served& s : served_) {
        // Destroyed and hidden windows are skipped.
        if (!s.window || !s.window->isVisible()) continue;
        if (!s.client) {
            // repaint paints at once, before Redraw returns.
            s.window->repaint();
            continue;
        }
        // The client has marked what changed; only that is painted, now.
        s.client->BeforeRedraw();
        // Sending UpdateRequest to the top-level window makes Qt paint the regions the client just
        // marked now, rather than whenever the event loop next runs.
        QEvent paintNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(s.window->window(), &paintNow);
    }
}

void QtPort::BeforeModal() { Redraw(); }

void QtPort::RedrawAndPause(double seconds) {
    Redraw();
    // Painting and window-system events go on; keys and clicks wait in the
    // queue and are handled, in order, once the pause is over.
    QElapsedTimer clock;
    clock.start();
    // RunPause is driven by the milliseconds since clock.start, a pump that handles all events but
    // user input, and a sleep.
    RunPause(
        seconds, [&] { return std::int64_t{clock.elapsed()}; },
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
        [](std::int64_t ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
}

Answer QtPort::MessageBox(const std::string& text, BoxStyle style, const std::string& title) {
    BeforeModal();
    return ShowMessageBox(DialogParent(), ToQt(text), style, ToQt(title));
}

std::string QtPort::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultAnswer) {
    BeforeModal();
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(ToQt(title));
    dialog.setLabelText(ToQt(prompt));
    dialog.setTextValue(ToQt(defaultAnswer));
    for (;;) {
        // Cancel or closing the dialog gives an empty string, the same as an empty answer.
        if (dialog.exec() != QDialog::Accepted) return std::string();
        // The game's texts are Windows-1252: what it cannot hold is named
        // and asked for again, never silently turned into "?".
        const QString bad = UnstorableCharacters(dialog.textValue());
        if (bad.isEmpty()) return FromQt(dialog.textValue());
        // After this message the loop reopens the same dialog, which still holds the text the user
        // typed.
        ShowMessageBox(DialogParent(), UnstorableMessage(bad, QStringLiteral("your answer")), BoxStyle::OkInformation,
                       ToQt(title));
    }
}

void QtPort::ShowMessageWindow(const std::string& messageText) {
    BeforeModal();
    MessageWindow window(messageText, DialogParent());
    window.exec();
}

void QtPort::ShowHelp(HelpPage page) {
    BeforeModal();
    HelpWindow window(page, DialogParent());
    window.exec();
}

QWidget* QtPort::DialogParent() {
    // A modal dialog comes first, so a box opened from inside a dialog stacks on it; with no
    // active window the parent is null and the box opens on its own.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace sortwhirl
