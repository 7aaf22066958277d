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
};

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
