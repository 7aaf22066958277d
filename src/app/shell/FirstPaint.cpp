#include "shell/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace sortwhirl {

namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> task) : task_(std::move(task)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // A zero timer fires once this paint and its flush are done.
            QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                const auto task = std::move(task_);
                deleteLater();
                task();
            });
        }
        return false;
    }

private:
    std::function<void()> task_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> task) {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(std::move(task)));
}

}  // namespace sortwhirl
