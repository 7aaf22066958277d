/*
 * Turns a board and play state into a comparable position text, replays a stored solution to find
 * its rest from a position, and keeps a found way as a plan. The plan holds its letters with the
 * position they start from, and it advances only while each key played is its next letter from
 * that position.
 */
#include "core/game/Tip.h"

#include "core/board/Moves.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/StartPosition.h"

namespace sortwhirl {

const char* const kNoWayToFinish = "There is no way to finish this level from here. Press U to undo or B to restart.";
const char* const kNoTipInTime = "No tip found in time.";

std::string TipPosition(const Board& board, const PlayState& play) {
    // Tiles, under-layer, facing letter, carrying flag, container item, then letters left; the
    // space keeps, say, container item 1 with 23 letters apart from item 12 with 3.
    std::string position = board.TileString();
    position += board.UnderString();
    position += FacingLetter(play.facing);
    position += play.carrying ? 'y' : 'n';
    position += std::to_string(play.containerItem);
    position += ' ';
    position += std::to_string(play.lettersLeft);
    return position;
}

std::optional<std::string> StoredWayFrom(const Board& level, const std::string& solution, const std::string& position) {
    solver::StartPosition at = solver::StartLevelOf(level);
    Effects silent;
    // The solution is replayed on a fresh start of the level with silent effects, leaving the
    // session's board untouched.
    MoveCycle cycle(at.board, at.play, silent);
    std::optional<std::string> rest;
    // Replay stops once the game leaves Playing, so the letters after a win or a loss are never
    // reached.
    for (std::size_t i = 0; i < solution.size() && at.play.gameState == GameState::Playing; ++i) {
        // The last time the way passes through the position: the shortest rest.
        if (TipPosition(at.board, at.play) == position) rest = solution.substr(i);
        cycle.PlayLetter(solution[i]);
    }
    // A solution that does not complete the level gives nothing, even if it passed through the
    // position.
    if (at.play.gameState != GameState::Completed) return std::nullopt;
    return rest;
}

void TipPlan::Keep(std::string letters, std::string position) {
    letters_ = std::move(letters);
    // With no letters the position is cleared too, so NextFrom cannot match a stale position.
    position_ = letters_.empty() ? std::string() : std::move(position);
}

char TipPlan::NextFrom(const std::string& position) const {
    return !letters_.empty() && position == position_ ? letters_.front() : 0;
}

void TipPlan::Played(char letter, const std::string& before, const std::string& after) {
    // A key that left the position unchanged keeps the plan as it was.
    if (letters_.empty() || before == after) return;
    // A 0 letter, or any other letter than the plan's next from `before`, drops the whole plan.
    if (letter != 0 && NextFrom(before) == letter) {
        letters_.erase(0, 1);
        position_ = letters_.empty() ? std::string() : after;
    } else {
        Drop();
    }
}

std::string ThinkingLabel(std::uint64_t explored) {
    return "Thinking...\r" + std::to_string(explored) + (explored == 1 ? " position" : " positions");
}

}  // namespace sortwhirl
