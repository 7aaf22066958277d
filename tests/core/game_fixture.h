#pragma once
// A game session on small level files in a scratch program folder, with
// the scripted port: Carl walks on row 14 over a floor of walls.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game/GameSession.h"
#include "core/game/Keys.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"
#include "core/levels_temp_folder.h"
#include "support/BoardLetters.h"
#include "support/FakeGameDialogs.h"
#include "support/FakePort.h"

namespace sortwhirl::testing {

// A level whose row 14 reads `row14` from column 1 (the rest open), on a
// floor of walls, in the board letters: '@' is Carl, '$' a letter, other
// characters tile codes.
struct TestLevel {
    std::string title = "Stairs";
    std::string author = "Ann";
    std::string hint;
    std::string secret = "n";
    int skill = 0;
    std::string row14 = "b@a$a$";

    TestLevel& Title(std::string t) {
        title = std::move(t);
        return *this;
    }
    TestLevel& Author(std::string a) {
        author = std::move(a);
        return *this;
    }
    TestLevel& Hint(std::string h) {
        hint = std::move(h);
        return *this;
    }
    TestLevel& Secret(std::string m) {
        secret = std::move(m);
        return *this;
    }
    TestLevel& Skill(int s) {
        skill = s;
        return *this;
    }
    TestLevel& Row(std::string r) {
        row14 = std::move(r);
        return *this;
    }
};

inline std::string TilesFor(const std::string& row14) {
    std::string tiles(kCells, code::Open);
    for (int c = 0; c < kCols; ++c) tiles[14 * kCols + c] = code::Wall;
    for (std::size_t c = 0; c < row14.size() && c < static_cast<std::size_t>(kCols); ++c) {
        tiles[13 * kCols + c] = CodeOfBoardLetter(row14[c]);
    }
    return tiles;
}

inline std::vector<std::string> LevelLines(const TestLevel& s, const std::string& stateLine = "n") {
    return {"QUARL:" + std::to_string(s.skill) + s.title,
            "n",
            std::string(kCells, ' '),
            TilesFor(s.row14),
            stateLine,
            s.author,
            s.hint,
            Scramble(s.secret, true)};
}

class GameTest : public ::testing::Test {
protected:
    GameTest() : settings(store, port, GameFolders{program.path(), player.path()}) {
        settings.windowMode = WindowMode::Game;
        settings.run.gameFolderName = "GamePack01";
        std::filesystem::create_directories(program / "GamePack01");
        std::filesystem::create_directories(player / "GamePack01");
    }

    // Levels as the game ships them; saved games and recordings where the
    // game writes them, in the player's folder.
    std::filesystem::path LevelPath(int n, const std::string& ext = kLevelExtension) const {
        return (ext == kLevelExtension ? program : player) / "GamePack01" / LevelFileNameFor(kLevelPrefix, n, ext);
    }
    void WriteLevel(int n, const TestLevel& level = {}) {
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(n), LevelLines(level)));
    }
    void WriteRecordingFile(int n, const std::string& title, const std::string& keys) {
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(n, kRecordingExtension), {title, keys}));
    }

    // The session of one run of the game window, opened as the window would.
    GameSession& Open(bool demo = false) {
        session.reset();
        session = std::make_unique<GameSession>(port, dialogs, settings, board, demo);
        session->Start();
        return *session;
    }
    void Keys(std::initializer_list<GameKey> keys) {
        for (GameKey k : keys) session->KeyDown(k);
    }
    // Each character as its key goes down and then types it.
    void Type(const std::string& chars) {
        for (char c : chars) {
            const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            session->KeyDown(upper == 'X'   ? GameKey::PickDrop
                             : upper == 'K' ? GameKey::K
                             : upper == ' ' ? GameKey::Space
                                            : GameKey::Other);
            session->KeyPress(c);
        }
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> t;
        for (const auto& b : port.messageBoxes) t.push_back(b.text);
        return t;
    }

    TempFolder program;  // the program's folder, with the shipped game folders
    TempFolder player;   // the player's folder
    FakePort port;
    FakeGameDialogs dialogs;
    MemorySettingsStore store;
    Settings settings;
    Board board;
    std::unique_ptr<GameSession> session;
};

}  // namespace sortwhirl::testing
