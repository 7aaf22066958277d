// The game reads the player's files before the shipped ones and writes only
// the player's; K plays the player's own recording, and asks before it
// shows a solution that came with the game.

#include <map>

#include "core/game/LevelTexts.h"
#include "core/game/PlaybackControl.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

namespace fs = std::filesystem;

class PlayerFilesTest : public GameTest {
protected:
    fs::path Shipped(const std::string& name) const { return program / "GamePack01" / name; }
    fs::path Players(const std::string& name) const { return player / "GamePack01" / name; }
    void Put(const fs::path& file, const std::vector<std::string>& lines) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(WriteTextLinesAtomically(file, lines));
    }
    std::map<std::string, std::string> ShippedFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(program.path()))
            files[e.path().string()] = e.is_regular_file() ? ReadBytes(e.path()) : "<folder>";
        return files;
    }
};

TEST_F(PlayerFilesTest, ThePlayersLevelStandsInForTheShippedOne) {
    WriteLevel(1, TestLevel().Title("Shipped"));
    Put(Players("Duze0001.lev"), LevelLines(TestLevel().Title("Mine")));
    WriteLevel(2, TestLevel().Title("Two"));
    Open();
    EXPECT_EQ(session->Header().LevelTitle, "Mine");
    Type("n");
    EXPECT_EQ(session->Header().LevelTitle, "Two");
}

TEST_F(PlayerFilesTest, SavingAndRecordingWriteOnlyThePlayersFolder) {
    WriteLevel(1);
    Put(Shipped("solutions/Duze0001.rec"), {"Stairs", "eeee"});
    const auto before = ShippedFiles();
    Open();
    Keys({GameKey::Right});
    Type("s");
    EXPECT_TRUE(port.messageBoxes.empty());
    EXPECT_TRUE(fs::exists(Players("Duze0001.sav")));
    Type("r");
    EXPECT_EQ(port.beeps, 0);
    EXPECT_EQ(board.Code(14, 3), code::Carl);

    Type("b");
    Type("c");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(ReadBytes(Players("Duze0001.rec")), CrLfLines({"Stairs", "eeee"}));
    EXPECT_FALSE(fs::exists(Players("solutions")));
    EXPECT_EQ(ShippedFiles(), before);
}

TEST_F(PlayerFilesTest, KPlaysTheOwnRecordingOrAsksBeforeASolution) {
    // On the test level "eeee" collects both letters; "eee" only one.
    struct Case {
        const char* what;
        const char* own;              // the player's recording, "" for none
        const char* playersSolution;  // the one the editor found, "" for none
        const char* shippedSolution;
        const char* besideShipped;  // a recording in the shipped game folder itself
        std::deque<Answer> answers;
        std::vector<std::string> boxes;
        std::string playing;  // the letters in playback, "" for none
    };
    const std::string ask = kWatchSolutionQuestion;
    const std::string askFound = kWatchFoundSolutionQuestion;
    const Case cases[] = {
        {"own recording, solutions too", "ew", "eeeee", "eeee", "eeeeee", {}, {kPlaybackModeMessage}, "ew"},
        {"shipped solution, yes", "", "", "eeee", "", {Answer::Yes}, {ask, kPlaybackModeMessage}, "eeee"},
        {"shipped solution, no", "", "", "eeee", "", {Answer::No}, {ask}, ""},
        {"the editor's solution first",
         "",
         "eeeee",
         "eeee",
         "eeeeee",
         {Answer::Yes},
         {askFound, kPlaybackModeMessage},
         "eeeee"},
        {"nothing", "", "", "", "", {}, {kPlaybackNotFound}, ""},
        // A recording in the shipped game folder (where an older version of
        // the game kept its solutions) is no recording of the player's.
        {"beside the shipped level, no", "", "", "", "eeeeee", {Answer::No}, {ask}, ""},
        {"beside the shipped level, yes", "", "", "", "eeeeee", {Answer::Yes}, {ask, kPlaybackModeMessage}, "eeeeee"},
        // A solution that no longer completes the level as it is now (kept
        // from before the level was changed, or one of a shipped level the
        // player's own level replaced) is never offered.
        {"the editor's solution no longer fits",
         "",
         "eee",
         "eeee",
         "",
         {Answer::Yes},
         {ask, kPlaybackModeMessage},
         "eeee"},
        {"no solution fits", "", "eee", "wwww", "ee", {}, {kPlaybackNotFound}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(player / "GamePack01");
        fs::remove_all(program / "GamePack01");
        Put(Shipped("Duze0001.lev"), LevelLines(TestLevel()));
        if (*c.own) Put(Players("Duze0001.rec"), {"Stairs", c.own});
        if (*c.playersSolution) Put(Players("solutions/Duze0001.rec"), {"Stairs", c.playersSolution});
        if (*c.shippedSolution) Put(Shipped("solutions/Duze0001.rec"), {"Stairs", c.shippedSolution});
        if (*c.besideShipped) Put(Shipped("Duze0001.rec"), {"Stairs", c.besideShipped});
        Open();
        port = FakePort{};
        port.messageAnswers = c.answers;
        Type("k");
        EXPECT_EQ(BoxTexts(), c.boxes);
        if (!c.boxes.empty() && (c.boxes[0] == ask || c.boxes[0] == askFound)) {
            // A stray Return must not spoil the level: No is the default.
            EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::YesNoQuestionNoDefault);
            EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
        }
        EXPECT_EQ(session->PlaybackState().InPlayback(), !c.playing.empty());
        if (c.playing.empty()) continue;
        EXPECT_EQ(session->PlaybackState().Keys(), c.playing);
        Type(" ");  // the usual step-by-step playback
        EXPECT_EQ(board.Code(14, 3), code::Carl);
    }
}

// The player's own level saved over a shipped level's number: the shipped
// level's solution does not solve it and is not offered; once the player's
// level is gone again, it is.
TEST_F(PlayerFilesTest, KOffersNoSolutionOfTheShippedLevelForThePlayersOwn) {
    Put(Shipped("Duze0001.lev"), LevelLines(TestLevel()));
    Put(Shipped("solutions/Duze0001.rec"), {"Stairs", "eeee"});
    Put(Players("Duze0001.lev"), LevelLines(TestLevel().Row("b$a@a$")));
    Open();
    port = FakePort{};
    port.messageAnswers = {Answer::Yes};
    Type("k");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kPlaybackNotFound});
    EXPECT_FALSE(session->PlaybackState().InPlayback());

    fs::remove(Players("Duze0001.lev"));
    Type("b");
    port = FakePort{};
    port.messageAnswers = {Answer::Yes};
    Type("k");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWatchSolutionQuestion, kPlaybackModeMessage}));
}

}  // namespace
}  // namespace sortwhirl::testing
