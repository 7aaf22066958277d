// The message window and the Qt port's boxes, pauses and sounds.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>
#include <QtTest>

#include "app/ModalScript.h"
#include "shell/MessageWindow.h"
#include "shell/PauseLoop.h"
#include "shell/QtPort.h"
#include "shell/SoundModule.h"
#include "shell/SoundWait.h"
#include "shell/WaveInfo.h"
#include "shell/WavePlayer.h"
#include "widgets/Fonts.h"
#include "widgets/LongText.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

using namespace sortwhirl;
using sortwhirl::testing::Click;
using sortwhirl::testing::ModalScript;

namespace {

// A silent 16-bit mono wave of the given length.
void WriteWave(const QString& path, double seconds, quint32 claimedBytes = 0) {
    const quint32 rate = 8000, bytes = quint32(seconds * rate * 2);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << (claimedBytes ? claimedBytes : bytes);
    data.append(QByteArray(int(bytes), '\0'));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
}

}  // namespace

class MessageWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsGlyphMessageAndButton() {
        MessageWindow window("DYou lose! One of your letters just got blown up.", nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("frmViveVeridud"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Message from the Sortwhirl..."));
        auto* figure = window.findChild<QLabel*>(QStringLiteral("lblFigure"));
        auto* message = window.findChild<QLabel*>(QStringLiteral("lblMsg"));
        auto* okay = window.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        QVERIFY(figure && message && okay);
        QCOMPARE(figure->text(), WingdingsGlyph(0x44));
        QCOMPARE(figure->font().family(), SymbolFamily());
        QCOMPARE(message->text(), QStringLiteral("You lose! One of your letters just got blown up."));
        QVERIFY(message->wordWrap());
        QCOMPARE(okay->text(), QStringLiteral("Okay"));
        QCOMPARE(figure->geometry(), TwipsRect(360, 320, 840, 795));
        QCOMPARE(message->geometry(), TwipsRect(1440, 400, 3240, 1640));
        QCOMPARE(okay->geometry(), TwipsRect(3000, 2040, 1200, 400));
    }

    void oneCharacterShowsOnlyTheGlyph() {
        MessageWindow window("+", nullptr);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblFigure"))->text(), WingdingsGlyph(0x2B));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QString());
    }

    void crSeparatesLinesAndTextIsWindows1252() {
        MessageWindow window("+Congratulations!\rThe secret message is \x80 caf\xE9", nullptr);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblMsg"))->text(),
                 QStringLiteral("Congratulations!\nThe secret message is \u20AC caf\u00E9"));
    }

    // A message longer than its box scrolls inside the box; the window, the
    // glyph and the button keep their places. One that fits is drawn
    // straight on the window as before.
    void longMessageScrollsWithinItsBox_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << 12 << false;
        QTest::newRow("long secret message") << 400 << true;
        QTest::newRow("very long") << 5000 << true;
    }
    void longMessageScrollsWithinItsBox() {
        QFETCH(int, words);
        QFETCH(bool, scrolls);
        std::string text = "+";
        for (int i = 0; i < words; ++i) text += "secret ";
        MessageWindow window(text, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(Px(5145), Px(2700)));
        auto* message = window.findChild<QLabel*>(QStringLiteral("lblMsg"));
        auto* okay = window.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        QCOMPARE(message->text().size(), qsizetype(words) * 7);
        QCOMPARE(okay->geometry(), TwipsRect(3000, 2040, 1200, 400));
        QVERIFY(okay->isVisible());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblFigure"))->geometry(), TwipsRect(360, 320, 840, 795));
        auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("MessageScroll"));
        QCOMPARE(scroll != nullptr, scrolls);
        if (!scrolls) {
            QCOMPARE(message->parentWidget(), &window);
            QCOMPARE(message->geometry(), TwipsRect(1440, 400, 3240, 1640));
            return;
        }
        QCOMPARE(scroll->geometry(), TwipsRect(1440, 400, 3240, 1640));
        QCOMPARE(scroll->widget(), message);
        QVERIFY(message->height() > scroll->viewport()->height());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(message->width() <= scroll->viewport()->width());
        // The last words are there to scroll to.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCOMPARE(message->mapTo(scroll->viewport(), QPoint(0, message->height())).y(), scroll->viewport()->height());
    }

    // A secret message of a single word of a megabyte: the window opens with
    // the whole word in a view that breaks it into lines, in paragraphs short
    // enough to lay out at once; the window keeps its size and its button.
    void aMegabyteWordMessageOpensAtOnce() {
        std::string word(1024 * 1024 - 200, 'w');
        word[777] = 'X';
        MessageWindow window("J" + word, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(Px(5145), Px(2700)));
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdExit"))->isVisible());
        auto* view = window.findChild<QPlainTextEdit*>(QStringLiteral("MessageView"));
        QVERIFY(view);
        QCOMPARE(view->geometry(), TwipsRect(1440, 400, 3240, 1640));
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QString joined;
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
            QVERIFY(b.length() <= kLongestShownParagraph + 1);
            joined += b.text();
        }
        QCOMPARE(joined, QString::fromStdString(word));
    }

    void okayClosesThePortsMessageWindow() {
        QtPort port;
        QString shown;
        ModalScript script({[&](QWidget* w) {
            shown = w->findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
            Click(w, "cmdExit");
        }});
        port.ShowMessageWindow("JWell done");
        QCOMPARE(shown, QStringLiteral("Well done"));
    }

    void messageBoxStylesAndAnswers() {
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
        QtPort port;
        for (const Case& c : cases) {
            QMessageBox::Icon icon{};
            QString title, text;
            ModalScript script({[&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                box->button(c.press)->click();
            }});
            QCOMPARE(port.MessageBox("Line one\rLine two", c.style, "Sortwhirl Editor"), c.answer);
            QCOMPARE(icon, c.icon);
            QCOMPARE(title, QStringLiteral("Sortwhirl Editor"));
            QCOMPARE(text, QStringLiteral("Line one\nLine two"));
        }
    }

    void inputBoxGivesTheAnswerOrEmptyOnCancel() {
        QtPort port;
        QString prompt, defaultAnswer;
        ModalScript script({[&](QWidget* w) {
                                auto* box = qobject_cast<QInputDialog*>(w);
                                prompt = box->labelText();
                                defaultAnswer = box->textValue();
                                box->setTextValue(QStringLiteral("caf\u00E9"));
                                box->accept();
                            },
                            [&](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }});
        QCOMPARE(port.InputBox("Name:\rplease", "Sortwhirl", "Old"), std::string("caf\xE9"));
        QCOMPARE(prompt, QStringLiteral("Name:\nplease"));
        QCOMPARE(defaultAnswer, QStringLiteral("Old"));
        QCOMPARE(port.InputBox("Again", "Sortwhirl", "x"), std::string());
    }

    void pauseLastsItsTimeAndKeepsPainting() {
        // Keys typed during a pause are window-system input, which the pause
        // leaves queued; painting goes on meanwhile.
        struct Counter : QWidget {
            int paints = 0;
            void paintEvent(QPaintEvent*) override { ++paints; }
        } counter;
        counter.resize(20, 20);
        counter.show();
        QCoreApplication::processEvents();
        const int before = counter.paints;
        QtPort port;
        port.Serve(counter);
        QTimer::singleShot(30, &counter, [&] { counter.update(); });
        QElapsedTimer clock;
        clock.start();
        port.RedrawAndPause(0.15);
        QVERIFY(clock.elapsed() >= 150);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(counter.paints >= before + 2);  // the redraw, and the update during the pause
    }

    // A clock that jumps while the events are handled (a busy machine stalls
    // the process there): every pause still ends after that round, sleeps
    // only short steps and never for time already gone.
    void pauseEndsWhateverTheClockDoes() {
        struct Case {
            double seconds;
            std::int64_t stallMs;  // how far the clock moves in each round of events
        };
        for (const Case c : {Case{0.03, 300}, Case{0.04, 39}, Case{0.06, 1}, Case{0.03, 0}, Case{0.0, 300},
                             Case{-1.0, 5}, Case{0.06, 59}, Case{0.06, 61}}) {
            std::int64_t now = 0;
            int rounds = 0;
            bool sleptTooLong = false;
            RunPause(
                c.seconds, [&] { return now; },
                [&] {
                    ++rounds;
                    now += c.stallMs;
                },
                [&](std::int64_t ms) {
                    if (ms < 1 || ms > kPauseStepMs) sleptTooLong = true;
                    now += std::max<std::int64_t>(ms, 0);
                });
            const std::int64_t asked = PauseMilliseconds(c.seconds);
            QVERIFY2(!sleptTooLong, qPrintable(QStringLiteral("pause of %1 s").arg(c.seconds)));
            QVERIFY(now >= asked);
            // Never longer than asked, plus one round of events and one step.
            QVERIFY(now <= asked + c.stallMs + kPauseStepMs);
            QVERIFY(rounds <= asked + 1);
        }
    }

    // The real pause, with an event that stalls the process longer than the
    // whole pause: it still returns.
    void pauseEndsAfterAStallingEvent() {
        QWidget window;
        window.resize(20, 20);
        window.show();
        QCoreApplication::processEvents();
        QtPort port;
        port.Serve(window);
        int stalls = 0;
        QTimer::singleShot(0, &window, [&] {
            ++stalls;
            QThread::msleep(300);
        });
        port.RedrawAndPause(0.03);
        QCOMPARE(stalls, 1);
    }

    // The port repaints and updates only the windows it was handed, and
    // forgets a window once it is no longer served. A window's client marks
    // what changed (here the whole window), which is painted at once.
    void redrawReachesOnlyTheServedWindows() {
        struct Window : QWidget, RedrawClient {
            int paints = 0, updates = 0;
            void paintEvent(QPaintEvent*) override { ++paints; }
            void BeforeRedraw() override {
                ++updates;
                update();
            }
        } served, other;
        for (Window* w : {&served, &other}) {
            w->resize(20, 20);
            w->show();
        }
        QCoreApplication::processEvents();
        const int servedBefore = served.paints, otherBefore = other.paints;
        QtPort port;
        {
            QtPort::Serving serving(port, served, &served);
            port.Redraw();
            QCOMPARE(served.paints, servedBefore + 1);
            QCOMPARE(served.updates, 1);
            QCOMPARE(other.paints, otherBefore);
            QCOMPARE(other.updates, 0);
        }
        port.Redraw();
        QCOMPARE(served.paints, servedBefore + 1);
        QCOMPARE(served.updates, 1);
    }

    void waveLengthComesFromTheHeader() {
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("thunk.wav"));
        WriteWave(wave, 0.25);
        QCOMPARE(*WaveSeconds(wave.toStdString()), 0.25);
        const QString lying = dir.filePath(QStringLiteral("lying.wav"));
        WriteWave(lying, 0.1, 0x7FFFFFFF);  // claims far more data than the file holds
        QCOMPARE(*WaveSeconds(lying.toStdString()), 0.1);
        const QString text = dir.filePath(QStringLiteral("text.wav"));
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("not a wave at all");
        f.close();
        QVERIFY(!WaveSeconds(text.toStdString()));
        QVERIFY(!WaveSeconds(dir.filePath(QStringLiteral("missing.wav")).toStdString()));
    }

    void waveLayoutGivesTheSampleFormat() {
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("Save.wav"));
        WriteWave(wave, 0.5);
        const auto layout = ReadWaveLayout(wave.toStdString());
        QVERIFY(layout);
        QCOMPARE(layout->formatTag, 1);
        QCOMPARE(layout->channels, 1);
        QCOMPARE(layout->sampleRate, 8000u);
        QCOMPARE(layout->bitsPerSample, 16);
        QCOMPARE(layout->dataOffset, 44u);
        QCOMPARE(layout->dataBytes, 8000u);
        const auto shipped = ReadWaveLayout(SORTWHIRL_DATA_DIR "/Beep.wav");
        QVERIFY(shipped);
        QVERIFY(shipped->seconds() > 0.05 && shipped->seconds() < 0.3);  // a short beep
    }

    // Each sound has its own wave file, as the game ships them.
    void everySoundHasItsShippedWaveFile() {
        const struct {
            Sound sound;
            const char* file;
        } rows[] = {{Sound::Thunk, "thunk.wav"},
                    {Sound::Bomb, "Bomb.wav"},
                    {Sound::Elevator, "Elevator.wav"},
                    {Sound::Save, "Save.wav"}};
        for (const auto& row : rows) {
            QCOMPARE(QString::fromLatin1(WaveFileName(row.sound)), QString::fromLatin1(row.file));
            QVERIFY2(QFile::exists(QStringLiteral(SORTWHIRL_DATA_DIR "/") + QString::fromLatin1(row.file)), row.file);
        }
        QVERIFY(QFile::exists(QStringLiteral(SORTWHIRL_DATA_DIR "/") + QString::fromLatin1(kBeepWave)));
    }

    // The port plays a sound's wave file from the folder it was given.
    void soundsAreHeardWholeWithinTheirAllowance() {
        SetSoundModuleFolder(QStringLiteral(SORTWHIRL_BIN_DIR));
        QTemporaryDir dir;
        const QString wave = dir.filePath(QString::fromLatin1(WaveFileName(Sound::Bomb)));
        WriteWave(wave, 0.3);
        QtPort port(dir.path());
        QElapsedTimer clock;
        clock.start();
        port.Play(Sound::Thunk);  // no such file in the folder
        QVERIFY(clock.elapsed() < 100);
        const bool output = PlayWaveAndGoOn(wave);  // a silent clip: tells whether there is audio output
        clock.restart();
        port.Play(Sound::Bomb);
        const qint64 took = clock.elapsed();
        if (!output) QVERIFY2(took < 300, QByteArray::number(took).constData());  // no output: no wait
        else QVERIFY2(took >= 300, QByteArray::number(took).constData());         // never cut before its length
        // The clip, the slow-output allowance, and starting the sound at most.
        QVERIFY2(took < 300 + SoundWait::kSlowOutputMs + 500, QByteArray::number(took).constData());
    }
};

QTEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
