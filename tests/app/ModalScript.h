#pragma once
// Drives modal windows in window tests: each step acts on the next modal
// window that opens (clicks a button, fills in a field, closes it). A step
// waits until its window is on screen and active, so that a key it sends
// reaches the window on a busy machine too. A test whose expected window
// never opens stops with a failure within seconds instead of hanging.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>

namespace sortwhirl::testing {

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    // `timeoutMs`: how long each step waits for its window.
    explicit ModalScript(std::deque<Step> steps, int timeoutMs = 10000)
        : steps_(std::move(steps)), timeoutMs_(timeoutMs) {
        waiting_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        if (!steps_.empty()) timer_.start(5);
    }

    bool finished() const { return steps_.empty(); }

private:
    void Poll() {
        if (steps_.empty()) {
            timer_.stop();
            return;
        }
        if (waiting_.elapsed() > timeoutMs_)
            qFatal("A window the test waited for did not open (step %d of the modal script)", done_ + 1);
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == handled_.data()) return;
        // Keys and clicks go to a window that can take them: on screen and active.
        const QWindow* handle = modal->window()->windowHandle();
        if (!handle || !handle->isExposed() || !modal->isActiveWindow()) {
            if (modal != asked_.data() || asking_.elapsed() > 500) {
                asked_ = modal;
                asking_.start();
                modal->activateWindow();  // asked again while it stays inactive
            }
            return;
        }
        handled_ = modal;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        ++done_;
        waiting_.start();
        step(modal);
    }

    std::deque<Step> steps_;
    int timeoutMs_;
    int done_ = 0;
    QPointer<QWidget> handled_;
    QPointer<QWidget> asked_;
    QTimer timer_;
    QElapsedTimer waiting_;  // since the last step, or the start
    QElapsedTimer asking_;   // since the window was last asked to become active
};

// Clicks the child button of that name.
inline void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) qFatal("no button %s on %s", name, qPrintable(window->objectName()));
    button->click();
}

// Closes the window by its frame.
inline void CloseByFrame(QWidget* window) { window->close(); }

}  // namespace sortwhirl::testing
