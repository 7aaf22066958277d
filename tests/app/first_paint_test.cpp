// The program's first-paint hook: what it runs (loading the sound module)
// waits until a window has been painted, and runs once.

#include <QWidget>
#include <QtTest>

#include "shell/FirstPaint.h"

using namespace sortwhirl;

class FirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint() {
        int runs = 0;
        bool paintedBefore = false;
        struct Window : QWidget {
            bool painted = false;
            void paintEvent(QPaintEvent*) override { painted = true; }
        } window;
        AfterFirstPaint([&] {
            ++runs;
            paintedBefore = window.painted;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);  // nothing painted yet

        window.resize(40, 30);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return runs > 0; }, 2000));
        QVERIFY(paintedBefore);
        window.repaint();
        window.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    // Tasks run in the order they were handed in, whoever asked: the
    // program's first task (ending a benchmark run) comes before a task the
    // start menu hands in as it is shown.
    void tasksRunInTheOrderGiven() {
        QStringList order;
        AfterFirstPaint([&] { order << QStringLiteral("program"); });
        struct Window : QWidget {
            QStringList* order = nullptr;
            void showEvent(QShowEvent*) override {
                AfterFirstPaint([o = order] { *o << QStringLiteral("window"); });
            }
        } window;
        window.order = &order;
        window.resize(40, 30);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 2; }, 2000));
        QCOMPARE(order, (QStringList{QStringLiteral("program"), QStringLiteral("window")}));
    }
};

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
