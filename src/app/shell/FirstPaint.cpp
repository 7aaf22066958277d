#include "shell/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace sortwhirl {

namespace {

// One watch for the whole program: the tasks run in the order they were
// handed in, so the program's own first task (ending a start-up benchmark
// run) comes before anything a window asked for later.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    void Add(std::function<void()> task) {
        if (tasks_.empty() && !queued_) QCoreApplication::instance()->installEventFilter(this);
        tasks_.push_back(std::move(task));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !queued_) {
            queued_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // A zero timer fires once this paint and its flush are done.
            QTimer::singleShot(0, this, [this] { RunTasks(); });
        }
        return false;
    }

private:
    void RunTasks() {
        queued_ = false;
        std::vector<std::function<void()>> tasks;
        tasks.swap(tasks_);
        for (auto& task : tasks) task();
    }

    std::vector<std::function<void()>> tasks_;
    bool queued_ = false;
};

}  // namespace

void AfterFirstPaint(std::function<void()> task) {
    static QPointer<FirstPaintWatch> watch;
    if (!watch) watch = new FirstPaintWatch(QCoreApplication::instance());  // lives with the application
    watch->Add(std::move(task));
}

}  // namespace sortwhirl
