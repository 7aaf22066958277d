/*
 * Tests the shell's menu loop by giving it window callbacks that record, instead of opening
 * windows. showMenu logs each panel number and answers from the scripted menuAnswers queue.
 * showGame and showEditor log the kind of run the shell started and the settings' window mode at
 * that moment. Run builds a Shell over the fixture's settings and windows, points shell at it so
 * the callbacks can query it, and calls Main. Each test then compares the recorded panels, runs
 * and modes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/Shell.h"
#include "support/FakePort.h"

namespace sortwhirl {
namespace {

using testing::FakePort;

// Runs the menu loop against a scripted menu and records what each run saw.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        windows.showMenu = [this](int panel) {
            panels.push_back(panel);
            // An empty script answers Quit, so Main always ends even when a test lists too few
            // answers.
            if (menuAnswers.empty()) return std::optional<MenuChoice>(MenuChoice::Quit);
            auto answer = menuAnswers.front();
            menuAnswers.pop_front();
            return answer;
        };
        windows.showGame = [this] {
            // Demo mode is checked before the level file, so a demo run is logged as "demo"
            // whatever levelFile holds.
            runs.push_back(shell->demoMode()            ? "demo"
                           : shell->levelFile().empty() ? "game"
                                                        : "file " + shell->levelFile());
            modes.push_back(settings.windowMode);
        };
        windows.showEditor = [this] {
            runs.push_back("editor");
            modes.push_back(settings.windowMode);
        };
    }
    void Run(const std::string& levelFile = {}) {
        Shell s(settings, windows);
        // shell points at a local Shell, so it is cleared at the end of Run, before s is
        // destroyed.
        shell = &s;
        if (!levelFile.empty()) s.StartWithLevelFile(levelFile);
        s.Main();
        shell = nullptr;
    }

    MemorySettingsStore store;
    FakePort port;
    // The program folder does not exist, so the editor finds no GamePack01 and asks for a folder
    // through the port's input box, as EachRunLoadsTheSettingsOfItsMode expects.
    Settings settings{store, port, GameFolders{"/nonexistent/sortwhirl-program", {}}};
    Shell::Windows windows;
    Shell* shell = nullptr;
    std::deque<std::optional<MenuChoice>> menuAnswers;
    std::vector<int> panels;
    std::vector<std::string> runs;
    std::vector<WindowMode> modes;
};

TEST_F(ShellTest, QuitEndsAtOnceWithoutAnyWindow) {
    menuAnswers = {MenuChoice::Quit};
    Run();
    EXPECT_EQ(panels, (std::vector<int>{1}));
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(port.inputBoxes.empty());
}

TEST_F(ShellTest, PanelsRotateEachTimeTheMenuComesBack) {
    menuAnswers = {MenuChoice::Play, MenuChoice::Editor, MenuChoice::Demo, MenuChoice::Play, MenuChoice::Quit};
    Run();
    // The panel advances each time the menu returns and wraps from 3 back to 1.
    EXPECT_EQ(panels, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(runs, (std::vector<std::string>{"game", "editor", "demo", "game"}));
    EXPECT_EQ(modes,
              (std::vector<WindowMode>{WindowMode::Game, WindowMode::Editor, WindowMode::Game, WindowMode::Game}));
}

TEST_F(ShellTest, DemoModeIsResetBeforeEveryMenu) {
    menuAnswers = {MenuChoice::Demo, MenuChoice::Play, MenuChoice::Quit};
    Run();
    EXPECT_EQ(runs, (std::vector<std::string>{"demo", "game"}));
}

TEST_F(ShellTest, ClosingByTheFrameRepeatsTheLastChoice) {
    menuAnswers = {std::nullopt, MenuChoice::Editor, std::nullopt, MenuChoice::Quit};
    Run();
    // The first nullopt comes before any choice is made, yet it still starts a game, as the
    // expected "game" shows.
    EXPECT_EQ(runs, (std::vector<std::string>{"game", "editor", "editor"}));
}

TEST_F(ShellTest, EachRunLoadsTheSettingsOfItsMode) {
    store.Set("Zephlet", "PDKeystroke", "k");
    menuAnswers = {MenuChoice::Editor, MenuChoice::Quit};
    Run();
    // The stored "k" comes back as "K" in the run settings.
    EXPECT_EQ(settings.run.pickDropChar, "K");
    // The program folder has no GamePack01: the editor asked for its folder.
    ASSERT_EQ(port.inputBoxes.size(), 1u);
    EXPECT_EQ(store.Get("Zephlet", "EditFolder"), "GamePack01");
}

// `sortwhirl FILE.lev`: the game opens on the file before the first menu,
// and only that once; the menus then come as usual.
TEST_F(ShellTest, ALevelFileIsPlayedOnceBeforeTheFirstMenu) {
    menuAnswers = {MenuChoice::Play, MenuChoice::Quit};
    Run("/home/ann/castle.lev");
    EXPECT_EQ(runs, (std::vector<std::string>{"file /home/ann/castle.lev", "game"}));
    EXPECT_EQ(modes, (std::vector<WindowMode>{WindowMode::Game, WindowMode::Game}));
    // Playing the level file shows no menu, so only the two menus after it are counted.
    EXPECT_EQ(panels, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace sortwhirl
