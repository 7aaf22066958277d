// A stand-in player for the install test: loaded into the installed game as
// a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=sortwhirlsavedriver), it
// chooses Play Game on the start menu, presses S once level 1 is on the
// board, and ends the program: 0 when the game showed no message box about
// it, 3 when it did (its text goes to the error output), 4 when the game
// window never came. SORTWHIRL_DRIVER_LEVEL=N waits for level N instead (a
// level file the game was started with opens without the menu).

#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class Driver : public QObject {
public:
    Driver() {
        const QByteArray level = qgetenv("SORTWHIRL_DRIVER_LEVEL");
        caption_ = QStringLiteral("Level #%1 ").arg(level.isEmpty() ? QByteArray("1") : level);
        clock_.start();
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { Step(); });
        timer->start(100);
    }

private:
    void Step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
            std::_Exit(3);
        }
        if (clock_.elapsed() > 15000) {
            std::fprintf(stderr, "the game window did not come\n");
            std::_Exit(4);
        }
        if (!modal) return;
        if (modal->objectName() == QLatin1String("frmIntro")) {
            if (auto* play = modal->findChild<QPushButton*>(QStringLiteral("cmdPlay"))) play->click();
            return;
        }
        // The level is on the board once the caption names it.
        if (modal->objectName() != QLatin1String("frmGlyphpost") || !modal->windowTitle().startsWith(caption_)) return;
        if (!pressed_) {
            auto* input = modal->findChild<QLineEdit*>(QStringLiteral("txtInput"));
            if (!input) return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            QApplication::sendEvent(input, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            QApplication::sendEvent(input, &release);
            pressed_ = true;
            return;
        }
        // The save is done by now; a message about it would have shown above.
        std::fprintf(stdout, "saved\n");
        std::fflush(stdout);
        std::_Exit(0);
    }

    QElapsedTimer clock_;
    QString caption_;
    bool pressed_ = false;
};

}  // namespace

class SaveDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "SaveDriver.json")
public:
    QObject* create(const QString& name, const QString&) override {
        return name.compare(QLatin1String("sortwhirlsavedriver"), Qt::CaseInsensitive) == 0 ? new Driver : nullptr;
    }
};

#include "SaveDriver.moc"
