#pragma once
// A game session on small level files in a scratch program folder, with
// the scripted port and a stand-in for the rules: Carl walks and turns on
// row 14, walking into a letter collects it, into a bomb blows up a letter,
// into anything else bumps; every move can be undone.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "core/game/GameSession.h"
#include "core/game/Keys.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"
#include "core/levels_temp_folder.h"
#include "support/FakePort.h"

namespace sortwhirl::testing {

class WalkingRules : public GameRules {
public:
    explicit WalkingRules(Board& board, Port& port) : board_(board), port_(port) {}

    void SetMoveListener(MoveListener& l) override { listener_ = &l; }
    PlayState& State() override { return state_; }

    void DispatchMove(int keyCode) override {
        char moveKey = 0;
        if (state_.gameState != kPlaying) return;
        if (keyCode == key::Right) moveKey = 'e';
        else if (keyCode == key::Left) moveKey = 'w';
        else if (keyCode == key::Down) listener_->ShowNextDemoMessage();
        if (!moveKey) return;
        listener_->OnMoveKey(moveKey);
        Snapshot before{board_, state_};
        bool turnOnly = false;
        if (moveKey != state_.facing) {
            SetFacing(moveKey);
            turnOnly = true;
        } else {
            Walk(moveKey == 'e' ? 1 : -1);
        }
        if (board_.TileString() == before.board.TileString() && !turnOnly) {
            listener_->TrimRecording();
        } else {
            if (!turnOnly) ++state_.moves;
            history_.push_back(before);
        }
        listener_->EndOfMoveCheck(false);
    }

    void UndoMove() override {
        if (history_.empty()) {
            port_.Beep();
            return;
        }
        listener_->TrimRecording();
        Snapshot s = history_.back();
        history_.pop_back();
        RestoreBoard(s.board);
        state_ = s.state;
        state_.gameState = kPlaying;
        listener_->EndOfMoveCheck(false);
    }

    void EmptyUndoHistory() override { history_.clear(); }

    void SettleLevel() override {
        state_.lettersLeft = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                if (board_.Code(r, c) == code::Letter) ++state_.lettersLeft;
    }

    void SetFacing(char direction) override {
        state_.facing = direction;
        if (board_.carlRow == 0) return;
        board_.currentItem = item::Carl;
        board_.SetTile(board_.carlRow, board_.carlCol);
    }

    void ShowContainerLook() override {}

    int undoSteps() const { return static_cast<int>(history_.size()); }

private:
    struct Snapshot {
        Board board;
        PlayState state;
    };

    void RestoreBoard(const Board& b) {
        CellChangeListener* l = board_.listener();
        board_ = b;
        board_.SetListener(l);
    }

    void Walk(int step) {
        int row = board_.carlRow, col = board_.carlCol + step;
        if (!Board::Inside(row, col)) {
            port_.Beep();
            return;
        }
        char front = board_.Code(row, col);
        if (front == code::Bomb) {
            BlowUpALetter();
            return;
        }
        if (front != code::Open && front != code::Letter) {
            port_.Beep();
            return;
        }
        if (front == code::Letter) --state_.lettersLeft;
        board_.currentItem = item::Carl;
        board_.SetTile(row, col);
        listener_->PlacePlayerImage();
    }

    void BlowUpALetter() {
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                if (board_.Code(r, c) == code::Letter) {
                    board_.currentItem = item::Open;
                    board_.SetTile(r, c);
                    port_.Beep();
                    --state_.lettersLeft;
                    port_.ShowMessageWindow("DYou lose! One of your letters just got blown up.");
                    state_.gameState = kLost;
                    return;
                }
    }

    Board& board_;
    Port& port_;
    MoveListener* listener_ = nullptr;
    PlayState state_;
    std::vector<Snapshot> history_;
};

// A level whose row 14 reads `row14` from column 1 (the rest open), on a
// floor of walls: '@' is Carl, '*' a letter, other characters tile codes.
struct LevelSpec {
    std::string title = "Stairs";
    std::string author = "Ann";
    std::string hint;
    std::string secret = "n";
    int skill = 0;
    std::string row14 = "b@a*a*";

    LevelSpec& Title(std::string t) { title = std::move(t); return *this; }
    LevelSpec& Author(std::string a) { author = std::move(a); return *this; }
    LevelSpec& Hint(std::string h) { hint = std::move(h); return *this; }
    LevelSpec& Secret(std::string m) { secret = std::move(m); return *this; }
    LevelSpec& Skill(int s) { skill = s; return *this; }
    LevelSpec& Row(std::string r) { row14 = std::move(r); return *this; }
};

inline std::string TilesFor(const std::string& row14) {
    std::string tiles(kCells, code::Open);
    for (int c = 0; c < kCols; ++c) tiles[14 * kCols + c] = code::Wall;
    for (std::size_t c = 0; c < row14.size() && c < static_cast<std::size_t>(kCols); ++c) {
        char t = row14[c] == '@' ? code::Carl : row14[c] == '*' ? code::Letter : row14[c];
        tiles[13 * kCols + c] = t;
    }
    return tiles;
}

inline std::vector<std::string> LevelLines(const LevelSpec& s, const std::string& stateLine = "n") {
    return {"QUARL:" + std::to_string(s.skill) + s.title, "n", std::string(kCells, ' '), TilesFor(s.row14),
            stateLine, s.author, s.hint, Scramble(s.secret, true)};
}

class GameTest : public ::testing::Test {
protected:
    GameTest() : settings(store, port, program.path().string()) {
        settings.windowMode = WindowMode::Game;
        settings.run.gameFolderName = "GamePack01";
        std::filesystem::create_directories(program / "GamePack01");
    }

    std::filesystem::path LevelPath(int n, const std::string& ext = kLevelExtension) const {
        return program / "GamePack01" / LevelFileNameFor(kLevelPrefix, n, ext);
    }
    void WriteLevel(int n, const LevelSpec& spec = {}) {
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(n), LevelLines(spec)));
    }
    void WriteRecordingFile(int n, const std::string& title, const std::string& keys) {
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(n, kRecordingExtension), {title, keys}));
    }

    // The session of one run of the game window, opened as the window would.
    GameSession& Open(bool demo = false) {
        session = std::make_unique<GameSession>(port, settings, board, header, rules, demo);
        session->Start();
        return *session;
    }
    void Keys(std::initializer_list<int> codes) {
        for (int c : codes) session->KeyDown(c);
    }
    void Type(const std::string& chars) {
        for (char c : chars) {
            session->KeyDown(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            session->KeyPress(c);
        }
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> t;
        for (const auto& b : port.messageBoxes) t.push_back(b.text);
        return t;
    }

    TempFolder program;
    FakePort port;
    MemorySettingsStore store;
    Settings settings;
    Board board;
    LevelHeader header;
    WalkingRules rules{board, port};
    std::unique_ptr<GameSession> session;
};

}  // namespace sortwhirl::testing
