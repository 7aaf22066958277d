#include "shell/QtPort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "help/HelpWindow.h"
#include "shell/MessageWindow.h"
#include "shell/WavePlayer.h"
#include "widgets/QtText.h"

namespace sortwhirl {

void QtPort::Beep() { PlayBeep(); }

void QtPort::PlayWave(const std::string& path) { PlayWaveToEnd(QFile::decodeName(path.c_str())); }

void QtPort::Redraw() {
    UpdateClients();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
}

void QtPort::UpdateClients() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* client = dynamic_cast<RedrawClient*>(w); client && w->isVisible()) client->BeforeRedraw();
}

void QtPort::RedrawAndPause(double seconds) {
    Redraw();
    // Painting and window-system events go on; keys and clicks wait in the
    // queue and are handled, in order, once the pause is over.
    QElapsedTimer clock;
    clock.start();
    const qint64 total = static_cast<qint64>(std::max(0.0, seconds) * 1000);
    while (clock.elapsed() < total) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(2, total - clock.elapsed())));
    }
}

int QtPort::MessageBox(const std::string& text, int style, const std::string& title) {
    UpdateClients();
    QMessageBox box(DialogParent());
    box.setWindowTitle(ToQt(title));
    box.setText(ToQt(text));
    box.setTextFormat(Qt::PlainText);
    const bool yesNo = style == kYesNoQuestion || style == kYesNoExclamation;
    switch (style) {
    case kOkInformation: box.setIcon(QMessageBox::Information); break;
    case kYesNoQuestion: box.setIcon(QMessageBox::Question); break;
    case kYesNoExclamation: box.setIcon(QMessageBox::Warning); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (!yesNo) return kAnswerOk;
    return answer == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

std::string QtPort::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultAnswer) {
    UpdateClients();
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(ToQt(title));
    dialog.setLabelText(ToQt(prompt));
    dialog.setTextValue(ToQt(defaultAnswer));
    if (dialog.exec() != QDialog::Accepted) return std::string();
    return FromQt(dialog.textValue());
}

void QtPort::ShowMessageWindow(const std::string& messageText) {
    UpdateClients();
    MessageWindow window(messageText, DialogParent());
    window.exec();
}

void QtPort::ShowHelp(HelpPage page) {
    UpdateClients();
    HelpWindow window(page, DialogParent());
    window.exec();
}

std::string QtPort::BrowseForLevel() {
    UpdateClients();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* host = dynamic_cast<LevelBrowserHost*>(w); host && w->isVisible()) return host->BrowseForLevel();
    return std::string();
}

QWidget* QtPort::DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace sortwhirl
