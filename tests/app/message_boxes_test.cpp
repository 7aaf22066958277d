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
#include <QTextBlock>
#include <QtTest>

#include "app/ModalScript.h"
#include "core/game/LevelTexts.h"
#include "core/port/Port.h"
#include "shell/MessageBoxes.h"
#include "shell/QtPort.h"
#include "widgets/LongText.h"

using namespace sortwhirl;
using sortwhirl::testing::ModalScript;

namespace {

// Copies of the 51-character sentence are added until the text reaches 500000 characters: 9803
// copies give 499953, so 9804 copies, 500004 characters, end the loop.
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

// The primary screen's available geometry, the area that both the scrolling decision and the box's
// size are checked against.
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
        // Each style is paired with the icon it must show, the button pressed and the answer that
        // button must give back.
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
                // A box that is not a QMessageBox is rejected, so ShowMessageBox returns and the
                // test fails on ordinary rather than waiting on a box nobody closes.
                if (!box) return qobject_cast<QDialog*>(w)->reject();
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                box->button(c.press)->click();
            }});
            // The OK-only case uses twelve lines, which whichTextsScroll treats as not scrolling,
            // to show that a text of several lines still gets the ordinary box.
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
        // "Climb the boxes. " has 17 characters, so 20 copies make 340 characters and stay in the
        // ordinary box, while the 1500 copies below, 25500 characters, scroll.
        QTest::newRow("a paragraph") << QString(QStringLiteral("Climb the boxes. ").repeated(20)) << false;
        QTest::newRow("twelve lines") << ManyLines(12) << false;
        QTest::newRow("three hundred lines") << ManyLines(300) << true;
        QTest::newRow("a page of words") << QString(QStringLiteral("Climb the boxes. ").repeated(1500)) << true;
        // 3000 characters with no blank scroll even though they are fewer than the page of words.
        QTest::newRow("no blanks") << QString(3000, QLatin1Char('x')) << true;
        QTest::newRow("huge hint") << HugeHint() << true;
    }
    void whichTextsScroll() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        // The decision takes the screen's rectangle, so the same text is judged against the screen
        // it will be shown on.
        QCOMPARE(MessageNeedsScrolling(text, Available()), scrolls);
    }

    // A question whose default is No: Return answers No, in the ordinary box.
    void returnAnswersNoWhereNoIsTheDefault() {
        QString question;
        QMessageBox::Icon icon{};
        ModalScript script({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            question = box->text();
            icon = box->icon();
            // The default button is No, which is why Return answers No in the check below.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        }});
        QCOMPARE(ShowMessageBox(nullptr, QStringLiteral("Watch?"), BoxStyle::YesNoQuestionNoDefault,
                                QStringLiteral("Sortwhirl")),
                 Answer::No);
        QVERIFY(script.finished());
        QCOMPARE(question, QStringLiteral("Watch?"));
        QCOMPARE(icon, QMessageBox::Question);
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
        // The box has a single OK button here, and Escape on it answers Ok.
        QTest::newRow("no blanks, Escape") << QString(60000, QLatin1Char('x')) << int(BoxStyle::OkInformation)
                                           << int(Qt::Key_Escape) << int(Answer::Ok);
        QTest::newRow("many lines, Yes") << ManyLines(400) << int(BoxStyle::YesNoQuestion) << int(Qt::Key_Return)
                                         << int(Answer::Yes);
        QTest::newRow("many lines, No") << ManyLines(400) << int(BoxStyle::YesNoExclamation) << int(Qt::Key_Escape)
                                        << int(Answer::No);
        QTest::newRow("No by default, Enter")
            << ManyLines(400) << int(BoxStyle::YesNoQuestionNoDefault) << int(Qt::Key_Return) << int(Answer::No);
    }
    void longTextsScrollInABoxThatFitsTheScreen() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(int, key);
        QFETCH(int, answer);
        // The flags start at the value that fails, so a step that never ran would leave the test
        // failing; ordinary starts true for the same reason, since it must end false.
        bool ordinary = true, focused = false, whole = false, scrolls = false, fits = false, buttonsShown = false;
        QString title;
        QStringList buttonTexts;
        ModalScript script({[&](QWidget* w) {
            ordinary = qobject_cast<QMessageBox*>(w) != nullptr;
            title = w->windowTitle();
            auto* view = w->findChild<QPlainTextEdit*>(QStringLiteral("MessageText"));
            QVERIFY(view);
            // Paragraphs too long to lay out at once come in pieces.
            whole = view->toPlainText() == WithShortParagraphs(text);
            // A maximum above 0 means the text is taller than the view, so it has to scroll.
            scrolls = view->verticalScrollBar()->maximum() > 0;
            fits = Available().contains(w->frameGeometry());
            buttonsShown = true;
            for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons()) {
                buttonTexts << b->text();
                // The button's rectangle is mapped into the box's own coordinates to check that it
                // lies wholly inside the box.
                const QRect inBox(b->mapTo(w, QPoint(0, 0)), b->size());
                buttonsShown = buttonsShown && b->isVisible() && w->rect().contains(inBox);
            }
            // Focus can only be judged while the box is active, so an inactive box counts as
            // focused.
            focused = view->hasFocus() || !w->isActiveWindow();
            // The key goes to the text view and must still reach the box's buttons to give the
            // answer.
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
        // Yes/No styles have two buttons and every other style one.
        QCOMPARE(buttonTexts.size(), IsYesNo(BoxStyle(style)) ? 2 : 1);
    }

    // The game's hint box goes through the port: a half-megabyte hint opens
    // the bounded box, its button on the screen.
    void theHintBoxThroughThePortIsBounded() {
        // The same hint as HugeHint, built as a std::string because that is what the port takes.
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
        // The bounded box is the widget named LongMessage, not a QMessageBox.
        QCOMPARE(name, QStringLiteral("LongMessage"));
        QVERIFY(fits);
        QVERIFY(buttonShown);
    }

    // Long paragraphs are handed to a view in pieces: after a blank where
    // one is near the limit, else at the limit; nothing else changes.
    void longParagraphsAreBrokenForTheView_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << QStringLiteral("ab cd\nef") << 5 << QStringLiteral("ab cd\nef");
        // With limit 4 and no blank to use, the word is cut every 4 characters: abcd, efgh, ijk.
        QTest::newRow("one word") << QStringLiteral("abcdefghijk") << 4 << QStringLiteral("abcd\nefgh\nijk");
        // With limit 6 the first six characters "abc de" have a blank at index 3, so the break
        // comes after it ("abc "); "defgh " then ends in a blank, and "ij" is left over.
        QTest::newRow("at a blank") << QStringLiteral("abc defgh ij") << 6 << QStringLiteral("abc \ndefgh \nij");
        // The only blank is at index 1 of the six allowed, which counts as too early, so the cut
        // falls at the limit: "a bcde" and "fghij".
        QTest::newRow("blank too early") << QStringLiteral("a bcdefghij") << 6 << QStringLiteral("a bcde\nfghij");
        // Each paragraph is broken on its own with limit 3: abc/def, the empty line kept,
        // abc/def/g, and the trailing newline kept.
        QTest::newRow("each paragraph") << QStringLiteral("abcdef\n\nabcdefg\n") << 3
                                        << QStringLiteral("abc\ndef\n\nabc\ndef\ng\n");
        // A paragraph exactly as long as the limit is left whole.
        QTest::newRow("exactly the limit") << QStringLiteral("abcd\nabcd") << 4 << QStringLiteral("abcd\nabcd");
        QTest::newRow("empty") << QString() << 4 << QString();
    }
    void longParagraphsAreBrokenForTheView() {
        QFETCH(QString, text);
        QFETCH(int, longest);
        QFETCH(QString, shown);
        QCOMPARE(WithShortParagraphs(text, longest), shown);
        // HasLongParagraph must be true exactly when breaking would change the text.
        QCOMPARE(HasLongParagraph(text, longest), shown != text);
    }

    // A hint of a single word of a megabyte (the most a level file holds):
    // the box opens with the whole word, in paragraphs short enough to lay
    // out at once. (Before, laying it out took the better part of a minute.)
    void aMegabyteWordHintOpensAtOnce() {
        // The word is 1048376 characters long; the single X at 12345 lets the joined text show
        // whether any piece was lost or moved, which a text of only 'w' would hide.
        QString word(1024 * 1024 - 200, QLatin1Char('w'));
        word[12345] = QLatin1Char('X');
        int longestBlock = 0;
        QString joined;
        ModalScript script({[&](QWidget* w) {
            auto* view = w->findChild<QPlainTextEdit*>(QStringLiteral("MessageText"));
            QVERIFY(view);
            for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
                // A block's length counts the separator after its text, which is why the bound
                // below allows one more than the longest paragraph shown.
                longestBlock = std::max(longestBlock, int(b.length()));
                // Block texts are joined with no separators, so matching the word shows that the
                // breaking only added line breaks and kept every character.
                joined += b.text();
            }
            w->findChild<QDialogButtonBox*>()->buttons().front()->click();
        }});
        QtPort port;
        QCOMPARE(port.MessageBox(word.toStdString(), BoxStyle::OkInformation, kHintTitle), Answer::Ok);
        QVERIFY(script.finished());
        QVERIFY(longestBlock <= kLongestShownParagraph + 1);
        QCOMPARE(joined, word);
    }
};

// QTEST_MAIN makes the application object that the boxes need and runs every private slot in turn.
QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
