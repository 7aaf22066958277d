// Restoring a saved game in a running game: any bytes as the ".sav" of a
// real level that is open in the game, then "r", then keys. A refused saved
// game leaves the board, the caption, the counters and the undo history as
// they were; an accepted one puts its board and the player's state in place,
// and from there the board stays well formed, the letter count right, and
// every undo gives back the position before the move it takes back.
//
// Input: the first byte says how many of the last bytes are keys; the bytes
// between are the saved game.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "EngineChecks.h"
#include "core/game/GameSession.h"
#include "core/game/Keys.h"
#include "core/game/SavedGames.h"
#include "core/levels/LevelFileNames.h"
#include "core/settings/SettingsStore.h"
#include "support/FakeGameDialogs.h"
#include "support/FakePort.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

// A small real level: a floor of walls, Carl, two letters, a box, an empty
// box, an elevator and a reel to try things with.
LevelContent RealLevel() {
    std::string tiles(kCells, code::Open);
    for (int c = 0; c < kCols; ++c) tiles[14 * kCols + c] = code::Wall;
    const std::string row14 = std::string("b") + code::Carl + "adf" + code::Letter + "gah" + code::Letter + "b";
    for (std::size_t c = 0; c < row14.size(); ++c) tiles[13 * kCols + c] = row14[c];
    tiles[12 * kCols + 4] = code::Box;
    LevelContent level;
    level.title = "Restore";
    level.author = "Fuzz";
    level.tiles = tiles;
    level.under = std::string(kCells, ' ');
    return level;
}

struct Game {
    MemorySettingsStore store;
    testing::FakePort port;
    Settings settings{store, port, GameFolders{ScratchFolder(), ScratchFolder() / "player"}};
    std::filesystem::path savedGame;
    Game() {
        settings.windowMode = WindowMode::Game;
        settings.run.gameFolderName = "GamePack01";
        std::filesystem::create_directories(ScratchFolder() / "GamePack01");
        const auto level = ScratchFolder() / "GamePack01" / LevelFileNameFor(kLevelPrefix, 1, kLevelExtension);
        if (!WriteLevelFile(level, RealLevel())) std::abort();
        savedGame = ScratchFolder() / "GamePack01" / LevelFileNameFor(kLevelPrefix, 1, kSavedGameExtension);
    }
};

struct Snapshot {
    Position position;
    std::string caption;
    int undoSteps;
};

FUZZ_UNTRACED Snapshot Take(const Board& board, const GameSession& session) {
    return {Now(board, session.Play()), session.View().caption, session.UndoSteps()};
}

FUZZ_UNTRACED bool Same(const Snapshot& a, const Snapshot& b) {
    return Same(a.position, b.position) && a.caption == b.caption && a.undoSteps == b.undoSteps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t keyCount = std::min<std::size_t>(data[0], rest.size());
    const std::string_view saved = rest.substr(0, rest.size() - keyCount);
    const std::string_view keys = rest.substr(rest.size() - keyCount);

    // Whatever the run left in the fake port is let go before it ends: a run
    // that ends holding memory it took is run a second time by the fuzzer,
    // to look for a leak, which nearly halved the rate.
    struct FreshPort {
        testing::FakePort& port;
        explicit FreshPort(testing::FakePort& p) : port(p) { port = testing::FakePort{}; }
        ~FreshPort() { port = testing::FakePort{}; }
    } fresh(game.port);
    Board board;
    testing::FakeGameDialogs dialogs;
    GameSession session(game.port, dialogs, game.settings, board, false);
    // Finishing the level would write the player's progress: no part of
    // what is checked here, and slow.
    session.RecordProgress(false);
    session.Start();
    FUZZ_REQUIRE(session.Header().LevelNumber == 1);
    session.KeyDown(GameKey::Right);  // one move, so that a refused restore has something to keep

    PutFile(game.savedGame.lexically_relative(ScratchFolder()).string(), std::string(saved));
    const auto read = ReadSavedGame(game.savedGame);
    const Snapshot before = Take(board, session);
    session.KeyPress('r');
    if (!read) {
        FUZZ_REQUIRE(Same(Take(board, session), before));
        return 0;
    }
    RequireWellFormed(board);
    const PlayState& play = session.Play();
    FUZZ_REQUIRE(play.moves == read->state.moves);
    FUZZ_REQUIRE(session.UndoSteps() == 0);
    RequireInvariants(board, play);

    // Keys from the restored position, every undo checked.
    std::deque<Position> held;
    for (const char byte : keys) {
        if (session.Closing()) break;
        const char letter = KeyOf(static_cast<unsigned char>(byte));
        const Position now = Now(board, play);
        const int depth = session.UndoSteps();
        if (letter == 'u') {
            session.KeyPress('u');
            if (depth > 0) {
                FUZZ_REQUIRE(session.UndoSteps() == depth - 1);
                FUZZ_REQUIRE(!held.empty());
                FUZZ_REQUIRE(Same(Now(board, play), held.back()));
                held.pop_back();
            }
        } else {
            session.KeyDown(KeyOfLetter(letter).value_or(GameKey::PickDrop));
            if (session.UndoSteps() < depth) {
                held.clear();  // another level was opened
            } else if (session.UndoSteps() == depth + 1) {
                held.push_back(now);
            } else if (depth == UndoHistory::kLimit && session.UndoSteps() == depth && !Same(Now(board, play), now)) {
                // A full history drops its oldest step for a move; a key that
                // was refused moved nothing and takes no step.
                held.pop_front();
                held.push_back(now);
            }
        }
        RequireInvariants(board, play);
    }
    return 0;
}
