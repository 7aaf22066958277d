// The plain message boxes: short texts in the platform's ordinary box with
// the style's icon and buttons; texts too long for the screen (a huge hint,
// a line with no blanks, hundreds of lines) in a box of bounded size whose
// text scrolls and whose buttons stay on the screen.

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "app/ModalScript.h"
#include "core/game/LevelTexts.h"
#include "core/port/Port.h"
#include "shell/MessageBoxes.h"
#include "shell/QtPort.h"

using namespace sortwhirl;
using sortwhirl::testing::ModalScript;

namespace {

QString HugeHint() {
    QString hint;
    while (hint.size() < 500000) hint += QStringLiteral("Push the reel left, then climb the boxes and wait. ");
    return hint;
}

QString ManyLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("Line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void shortTextsGetTheOrdinaryBox() {
        struct Case {
            BoxStyle style;
            QMessageBox::Icon icon;
            QMessageBox::StandardButton press;
            Answer answer;
        };
        const Case cases[] = {
            {BoxStyle::OkOnly, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok},
            {BoxStyle::OkInformation, QMessageBox::Information, QMessageBox::Ok, Answer::Ok},
            {BoxStyle::YesNoQuestion, QMessageBox::Question, QMessageBox::Yes, Answer::Yes},
            {BoxStyle::YesNoExclamation, QMessageBox::Warning, QMessageBox::No, Answer::No},
        };
        for (const Case& c : cases) {
            QMessageBox::Icon icon{};
            QString title, text;
            bool ordinary = false;
            ModalScript script({[&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ordinary = box != nullptr;
                if (!box) return qobject_cast<QDialog*>(w)->reject();
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                box->button(c.press)->click();
            }});
            const QString shown = c.style == BoxStyle::OkOnly ? ManyLines(12) : QStringLiteral("Line one\nLine two");
            QCOMPARE(ShowMessageBox(nullptr, shown, c.style, QStringLiteral("Sortwhirl Editor")), c.answer);
            QVERIFY(ordinary);
            QCOMPARE(icon, c.icon);
            QCOMPARE(title, QStringLiteral("Sortwhirl Editor"));
            QCOMPARE(text, shown);
        }
    }

    void whichTextsScroll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one line") << QStringLiteral("There are no previous levels") << false;
        QTest::newRow("a paragraph") << QString(QStringLiteral("Climb the boxes. ").repeated(20)) << false;
        QTest::newRow("twelve lines") << ManyLines(12) << false;
        QTest::newRow("three hundred lines") << ManyLines(300) << true;
        QTest::newRow("a page of words") << QString(QStringLiteral("Climb the boxes. ").repeated(1500)) << true;
        QTest::newRow("no blanks") << QString(3000, QLatin1Char('x')) << true;
        QTest::newRow("huge hint") << HugeHint() << true;
    }
    void whichTextsScroll() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        QCOMPARE(MessageNeedsScrolling(text, Available()), scrolls);
    }

    // A long text in the bounded box: the whole text is there and scrolls;
    // the box fits the screen with its buttons; Enter gives the default
    // answer, Escape No.
    void longTextsScrollInABoxThatFitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("huge hint, Enter")
            << HugeHint() << int(BoxStyle::OkOnly) << int(Qt::Key_Return) << int(Answer::Ok);
        QTest::newRow("no blanks, Escape") << QString(60000, QLatin1Char('x')) << int(BoxStyle::OkInformation)
                                           << int(Qt::Key_Escape) << int(Answer::Ok);
        QTest::newRow("many lines, Yes") << ManyLines(400) << int(BoxStyle::YesNoQuestion) << int(Qt::Key_Return)
                                         << int(Answer::Yes);
        QTest::newRow("many lines, No") << ManyLines(400) << int(BoxStyle::YesNoExclamation) << int(Qt::Key_Escape)
                                        << int(Answer::No);
    }
    void longTextsScrollInABoxThatFitsTheScreen() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(int, key);
        QFETCH(int, answer);
        bool ordinary = true, focused = false, whole = false, scrolls = false, fits = false, buttonsShown = false;
        QString title;
        QStringList buttonTexts;
        ModalScript script({[&](QWidget* w) {
            ordinary = qobject_cast<QMessageBox*>(w) != nullptr;
            title = w->windowTitle();
            auto* view = w->findChild<QPlainTextEdit*>(QStringLiteral("MessageText"));
            QVERIFY(view);
            whole = view->toPlainText() == text;
            scrolls = view->verticalScrollBar()->maximum() > 0;
            fits = Available().contains(w->frameGeometry());
            buttonsShown = true;
            for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons()) {
                buttonTexts << b->text();
                const QRect inBox(b->mapTo(w, QPoint(0, 0)), b->size());
                buttonsShown = buttonsShown && b->isVisible() && w->rect().contains(inBox);
            }
            focused = view->hasFocus() || !w->isActiveWindow();
            QTest::keyClick(view, Qt::Key(key));
        }});
        QCOMPARE(ShowMessageBox(nullptr, text, BoxStyle(style), QStringLiteral("Hint")), Answer(answer));
        QVERIFY(script.finished());
        QVERIFY(!ordinary);
        QCOMPARE(title, QStringLiteral("Hint"));
        QVERIFY(whole);
        QVERIFY(focused);
        QVERIFY(scrolls);
        QVERIFY(fits);
        QVERIFY(buttonsShown);
        QCOMPARE(buttonTexts.size(), IsYesNo(BoxStyle(style)) ? 2 : 1);
    }

    // The game's hint box goes through the port: a half-megabyte hint opens
    // the bounded box, its button on the screen.
    void theHintBoxThroughThePortIsBounded() {
        std::string hint;
        while (hint.size() < 500000) hint += "Push the reel left, then climb the boxes and wait. ";
        QString name;
        bool fits = false, buttonShown = false;
        ModalScript script({[&](QWidget* w) {
            name = w->objectName();
            fits = Available().contains(w->frameGeometry());
            auto* buttons = w->findChild<QDialogButtonBox*>();
            QVERIFY(buttons && buttons->buttons().size() == 1);
            QAbstractButton* ok = buttons->buttons().front();
            buttonShown = ok->isVisible() && w->rect().contains(QRect(ok->mapTo(w, QPoint(0, 0)), ok->size()));
            ok->click();
        }});
        QtPort port;
        QCOMPARE(port.MessageBox(HintText(hint), BoxStyle::OkInformation, kHintTitle), Answer::Ok);
        QVERIFY(script.finished());
        QCOMPARE(name, QStringLiteral("LongMessage"));
        QVERIFY(fits);
        QVERIFY(buttonShown);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
