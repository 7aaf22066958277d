// The yardstick for the game's start-up: a bare Qt Widgets window, a
// QMainWindow holding a QLabel at the start menu's size (672 x 480), that
// ends right after its first paint when SORTWHIRL_EXIT_AT_FIRST_PAINT is
// set, as the game does. bench/startup.sh times the two side by side.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !armed_) {
            armed_ = true;
            // Like the game: once this paint and its flush are done.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintExit exit;
    if (qEnvironmentVariableIsSet("SORTWHIRL_EXIT_AT_FIRST_PAINT")) app.installEventFilter(&exit);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello from a bare Qt 6 Widgets window")));
    window.setFixedSize(672, 480);
    window.show();
    return app.exec();
}
