#pragma once
// Drives modal windows in window tests: each step acts on the next modal
// window that opens (clicks a button, fills in a field, closes it). A test
// whose expected window never opens stops with a failure instead of hanging.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace sortwhirl::testing {

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(std::deque<Step> steps, int timeoutMs = 20000) : steps_(std::move(steps)) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this, timeoutMs] {
            if (clock_.elapsed() > timeoutMs) qFatal("A window the test waited for did not open");
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == handled_.data() || steps_.empty()) return;
            handled_ = modal;
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(modal);
        });
        timer_.start(5);
    }

    bool finished() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    QPointer<QWidget> handled_;
    QTimer timer_;
    QElapsedTimer clock_;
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
