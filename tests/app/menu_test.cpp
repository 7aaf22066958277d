// The start menu and the loop around it, driven through real windows.

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "AppShell.h"
#include "app/ModalScript.h"
#include "core/board/Tiles.h"
#include "core/levels/TextFile.h"
#include "core/settings/Settings.h"
#include "shell/IntroWindow.h"
#include "shell/QtPort.h"
#include "support/FakePort.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"

using namespace sortwhirl;
using sortwhirl::testing::Click;
using sortwhirl::testing::CloseByFrame;
using sortwhirl::testing::ModalScript;

class MenuTest : public QObject {
    Q_OBJECT

    // Which information panel a menu window shows.
    static int VisiblePanel(QWidget* menu) {
        // The result is 0 if no panel label is visible, 1 to 3 for the one visible panel, and -1
        // if more than one is; isVisibleTo(menu) works even when the menu has not been shown.
        const char* names[] = {"lblintro", "lblquit", "lblVell"};
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (menu->findChild<QLabel*>(QString::fromLatin1(names[i]))->isVisibleTo(menu)) {
                if (shown) return -1;  // more than one
                // i + 1 so that the result uses the same numbering as the panel argument given to
                // IntroWindow.
                shown = i + 1;
            }
        return shown;
    }

    // The settings and the app are built in the constructor's body, after the level files have
    // been written, and they are held by pointer for that reason. Members are initialised in the
    // order they are declared, so dir has to come before windows, which reads dir.path().
    struct Fixture {
        Fixture() {
            // The level goes into the GamePack01 folder inside the temporary directory, while the
            // demonstration lies at its top.
            QDir(dir.path()).mkdir(QStringLiteral("GamePack01"));
            // A level to play and a demonstration, so the game windows open
            // on a board without any message.
            std::string tiles(kCells, code::Open);
            tiles.replace(kCells - 2, 2, {code::Carl, code::Letter});
            // The eight lines are written as they stand; the row of kCells blanks comes before the
            // tile row built above.
            const std::vector<std::string> level = {
                "QUARL:0Menu", "n", std::string(kCells, ' '), tiles, "n", "", "", ""};
            const std::filesystem::path folder = dir.path().toStdString();
            WriteTextLinesAtomically(folder / "GamePack01" / "Duze0001.lev", level);
            // The demonstration is the same level with two more lines added after it.
            std::vector<std::string> demo = level;
            demo.insert(demo.end(), {"e", "0"});
            WriteTextLinesAtomically(folder / "Demo0001.lev", demo);
            // Settings read from an in-memory store and put their boxes through the scripted
            // FakePort, with the temporary directory as the game folder.
            settings = std::make_unique<Settings>(store, port, GameFolders{dir.path().toStdString(), {}});
            // The app itself gets the real QtPort, so its windows open as modal Qt windows that
            // the ModalScript steps drive.
            app = std::make_unique<AppShell>(*settings, windows, dir.path());
        }
        QTemporaryDir dir;
        MemorySettingsStore store;
        // The settings' boxes are scripted; the windows have the Qt port.
        sortwhirl::testing::FakePort port;
        QtPort windows{dir.path()};
        std::unique_ptr<Settings> settings;
        std::unique_ptr<AppShell> app;
    };

private slots:
    void menuShowsEveryControl() {
        IntroWindow menu(1, QString());
        QCOMPARE(menu.objectName(), QStringLiteral("frmIntro"));
        for (const char* name : {"Image1", "Label2", "Label6", "lblGame", "Label3", "Label5", "Label7", "Label23",
                                 "Label22", "lblintro", "lblquit", "lblVell"})
            QVERIFY2(menu.findChild<QLabel*>(QString::fromLatin1(name)), name);
        // Left edges step by 1800 twips (1560, 3360, 5160, 6960), a 1600-wide button plus a
        // 200-twip gap, all on the same top of 6119.
        struct {
            const char* name;
            const char* text;
            const char* tip;
            int left;
        } buttons[] = {
            {"cmdPlay", "&Play Game", "Start Playing!", 1560},
            {"cmdDemo", "&Demo", "A demo level to show you how everything works.", 3360},
            {"cmdEditor", "Level &Editor", "An editor to help you create your own new levels.", 5160},
            {"cmdQuit", "&Quit", "", 6960},
        };
        for (const auto& b : buttons) {
            auto* button = menu.findChild<QPushButton*>(QString::fromLatin1(b.name));
            QVERIFY2(button, b.name);
            // The '&' marks the access letter, and the text is compared with it still in.
            QCOMPARE(button->text(), QString::fromLatin1(b.text));
            // Quit has no tooltip at all, so the expected text is empty.
            QCOMPARE(button->toolTip(), QString::fromLatin1(b.tip));
            QCOMPARE(button->geometry(), TwipsRect(b.left, 6119, 1600, 480));
        }
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("lblGame"))->text(), QStringLiteral("Sortwhirl"));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("Version 1.01"));
        QVERIFY(menu.findChild<QLabel*>(QStringLiteral("lblintro"))
                    ->text()
                    .startsWith(QStringLiteral(
                        "A disgruntled postal employee has scattered the mail all about the  building.")));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("lblintro"))->geometry(), TwipsRect(1373, 2760, 7320, 3000));
    }

    void panelChoiceShowsExactlyOnePanel() {
        // 7 is outside 1 to 3 and is expected to show the third panel, as the expression panel > 3
        // ? 3 : panel says.
        for (int panel : {1, 2, 3, 7}) {
            IntroWindow menu(panel, QString());
            QCOMPARE(VisiblePanel(&menu), panel > 3 ? 3 : panel);
        }
    }

    // Escape is no way out of the menu (it would start the last choice
    // again); Enter clicks the button that has the focus, Play Game first.
    void escapeKeepsTheMenuAndEnterClicksTheFocusedButton() {
        IntroWindow menu(1, QString());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));  // the keys go to the focused button
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
        // choice() stays empty until a button has been picked, so Escape picked nothing.
        QVERIFY(!menu.choice());
        QCOMPARE(QApplication::focusWidget(), menu.findChild<QPushButton*>(QStringLiteral("cmdPlay")));
        // Focus starts on Play Game; Tab moves it to Demo, and Return then clicks Demo, which
        // hides the menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!menu.isVisible());
        QCOMPARE(menu.choice(), std::optional<MenuChoice>(MenuChoice::Demo));
    }

    // Alt with the underlined letter presses that button.
    void accessKeysChoose_data() {
        // The key and the choice are stored as int, since QTest columns need a registered type and
        // Qt::Key or MenuChoice may not have one.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("choice");
        QTest::newRow("Play Game") << int(Qt::Key_P) << int(MenuChoice::Play);
        QTest::newRow("Demo") << int(Qt::Key_D) << int(MenuChoice::Demo);
        QTest::newRow("Level Editor") << int(Qt::Key_E) << int(MenuChoice::Editor);
        QTest::newRow("Quit") << int(Qt::Key_Q) << int(MenuChoice::Quit);
    }
    void accessKeysChoose() {
        QFETCH(int, key);
        QFETCH(int, choice);
        IntroWindow menu(1, QString());
        // The step runs once exec has the dialog up; Alt with a letter presses the button whose
        // text marks that letter with '&'.
        ModalScript script({[key](QWidget* w) { QTest::keyClick(w, Qt::Key(key), Qt::AltModifier); }});
        // exec returns Accepted for each of the four buttons, Quit among them; the choice tells
        // them apart.
        QCOMPARE(menu.exec(), int(QDialog::Accepted));
        QCOMPARE(menu.choice(), std::optional<MenuChoice>(MenuChoice(choice)));
    }

    // A high-density screen gets the double-size background, drawn at the
    // window's size rather than blown up from the small one.
    void backgroundPictureFitsTheScreensScale() {
        // SORTWHIRL_BIN_DIR is a build-time macro naming the folder where the picture is read
        // from.
        const QString program = QStringLiteral(SORTWHIRL_BIN_DIR);
        const QPixmap normal = IntroWindow::BackgroundPicture(program, 1);
        const QPixmap sharp = IntroWindow::BackgroundPicture(program, 2);
        // Px converts twips to pixels, so at scale 1 the picture is 10080 by 7200 twips in pixels.
        QCOMPARE(normal.size(), QSize(Px(10080), Px(7200)));
        QCOMPARE(sharp.size(), normal.size() * 2);
        // Twice the pixels at scale 2 but the same device-independent size, i.e. a pixmap with a
        // device pixel ratio of 2.
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(normal.size()));
        // With an empty program folder no picture is found and a null pixmap comes back.
        QVERIFY(IntroWindow::BackgroundPicture(QString(), 2).isNull());
    }

    // The picture read ahead on a worker thread (and expanded there from
    // its palette) and the first panel drawn ahead on another make the same
    // menu as the picture read and the panel drawn on the spot.
    void preloadedPictureLooksTheSameAsOneReadDirectly() {
        const QString program = QStringLiteral(SORTWHIRL_BIN_DIR);
        IntroWindow::PreloadBackground(program);
        IntroWindow preloaded(1, program);
        IntroWindow direct(1, program);  // the read-ahead picture is used up
        const QImage a = preloaded.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = direct.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(a.size(), QSize(Px(10080), Px(7200)));
        // QImage equality compares every pixel, so the preloaded menu has to match the one drawn
        // on the spot exactly.
        QVERIFY(a == b);
    }

    // The band's symbols name Symbola while the window is built, without
    // waiting for the font database, and are drawn in the symbol font found.
    void titleBandSymbolsAreDrawnInTheSymbolFont() {
        IntroWindow menu(1, QStringLiteral(SORTWHIRL_BIN_DIR));
        for (const char* side : {"Label3", "Label5"}) {
            auto* label = menu.findChild<QLabel*>(QString::fromLatin1(side));
            QVERIFY2(label, side);
            // Before anything is painted the side labels already ask for Symbola by family name.
            QCOMPARE(label->font().family(), QStringLiteral("Symbola"));
            // grab forces the first paint, and after it the label's font has become
            // SymbolFont(27.75).
            label->grab();
            QCOMPARE(label->font(), SymbolFont(27.75));
        }
    }

    // A label given a plate drawn for other text, colours or size draws
    // itself instead.
    void aLabelIgnoresAPlateThatDoesNotMatch() {
        const QRect area(0, 0, 120, 40);
        // Every call builds a fresh label with the same colours and text; when a plate is given, a
        // deferred future draws it, so Draw runs only when the label asks the future for its
        // result, on the calling thread.
        const auto make = [&](std::optional<FormsLabel::Plate> plate) {
            auto label = std::make_unique<FormsLabel>(QStringLiteral("l"), area, nullptr);
            label->SetBack(Qt::white).SetFore(Qt::black).SetLabelText(QStringLiteral("Mail"));
            if (plate) {
                // The plate is copied into the lambda, so the deferred call owns its plate and
                // does not depend on make's parameter.
                const FormsLabel::Plate drawn = *plate;
                label->UseDrawnAhead(*plate, std::async(std::launch::deferred, [drawn] { return drawn.Draw(); }));
            }
            return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage plain = make(std::nullopt);
        // The font is taken from a fresh FormsLabel, so the matching plate uses the same font the
        // label uses by default.
        const QFont font = FormsLabel(QStringLiteral("f"), area, nullptr).font();
        const FormsLabel::Plate same{
            area.size(), Qt::white, Qt::black, font, QStringLiteral("Mail"), Qt::AlignLeft | Qt::AlignTop, true};
        // A plate that matches in every field gives exactly the image of the label drawing itself.
        QVERIFY(make(same) == plain);
        FormsLabel::Plate otherText = same;
        otherText.text = QStringLiteral("Bomb");
        FormsLabel::Plate otherGround = same;
        otherGround.back = Qt::red;
        FormsLabel::Plate otherSize = same;
        otherSize.size = QSize(100, 40);
        // Each plate differs from the label in one field only, and each still gives the plain
        // image, so none of them was used.
        for (const FormsLabel::Plate& plate : {otherText, otherGround, otherSize}) QVERIFY(make(plate) == plain);
    }

    void quitEndsWithoutAnyOtherWindow() {
        Fixture f;
        std::vector<QString> opened;
        ModalScript script({[&](QWidget* w) {
            opened.push_back(w->objectName());
            Click(w, "cmdQuit");
        }});
        // Run returns once Quit is clicked; the one step in the script is the only one ever used.
        f.app->Run();
        QVERIFY(script.finished());
        // Quit opens nothing after the menu: the menu is the only modal window seen.
        QCOMPARE(opened, (std::vector<QString>{QStringLiteral("frmIntro")}));
    }

    void panelsRotateAndDemoThenPlayIsNoDemo() {
        Fixture f;
        std::vector<int> panels;
        std::vector<bool> demo;
        std::vector<QString> windows;
        // button points at a string literal, so copying the pointer into the step is enough; the
        // recorded lists are captured by reference.
        auto menu = [&](const char* button) {
            return [&, button](QWidget* w) {
                windows.push_back(w->objectName());
                panels.push_back(VisiblePanel(w));
                Click(w, button);
            };
        };
        auto game = [&](QWidget* w) {
            windows.push_back(w->objectName());
            demo.push_back(f.app->shell().demoMode());
            CloseByFrame(w);
        };
        // The steps are used in order, one for each modal window: Demo, its game, Play Game, its
        // game, Level Editor, the editor, and finally Quit.
        ModalScript script({menu("cmdDemo"), game, menu("cmdPlay"), game, menu("cmdEditor"),
                            [&](QWidget* w) {
                                windows.push_back(w->objectName());
                                CloseByFrame(w);
                            },
                            menu("cmdQuit")});
        f.app->Run();
        QVERIFY(script.finished());
        // The panel moves on each time the menu comes back, 1, 2, 3, and then starts again at 1.
        QCOMPARE(panels, (std::vector<int>{1, 2, 3, 1}));
        // The game opened by Demo is in demo mode, and the one opened by Play Game after it is
        // not.
        QCOMPARE(demo, (std::vector<bool>{true, false}));
        QCOMPARE(windows, (std::vector<QString>{"frmIntro", "frmGlyphpost", "frmIntro", "frmGlyphpost", "frmIntro",
                                                "frmDevuVuvori", "frmIntro"}));
        // The FakePort's record of input boxes is empty after the whole run.
        QVERIFY(f.port.inputBoxes.empty());
    }

    void closingTheFirstMenuByItsFrameStartsAGame() {
        Fixture f;
        std::vector<QString> windows;
        // record wraps an action so the window name is recorded before it; the action is copied
        // into the step, so a plain function such as CloseByFrame can be passed directly.
        auto record = [&](auto then) {
            return [&, then](QWidget* w) {
                windows.push_back(w->objectName());
                then(w);
            };
        };
        ModalScript script(
            {record(CloseByFrame), record(CloseByFrame), record([](QWidget* w) { Click(w, "cmdQuit"); })});
        f.app->Run();
        // Closing the first menu by its frame opens the game window, and after the game the menu
        // comes back.
        QCOMPARE(windows, (std::vector<QString>{"frmIntro", "frmGlyphpost", "frmIntro"}));
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
