#pragma once
// T for a tip: the shortest way to finish the level from where Carl stands,
// of which the game plays the first keystroke. The rest of the way is kept
// while the player follows it, so the next T needs no search.

#include <cstdint>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// The position of play as far as a way to finish it depends on it: the
// cells, what stands in containers, the letters left and Carl's facing,
// carrying and container. Equal texts, equal positions.
std::string TipPosition(const Board& board, const PlayState& play);

// The level's stored solution (move letters from the start of `level`, the
// board as drawn from its file) from `position` on, when playing it passes
// through that position; nothing when it does not, or when it does not
// finish the level. A shortest solution stays shortest from every position
// it passes through, so its rest is as good a tip as a search would find.
std::optional<std::string> StoredWayFrom(const Board& level, const std::string& solution, const std::string& position);

// The rest of a found way to finish the level.
class TipPlan {
public:
    // A way found from `position`.
    void Keep(std::string letters, std::string position);
    void Drop() { letters_.clear(), position_.clear(); }
    bool Empty() const { return letters_.empty(); }
    // The next letter when the plan starts from `position`; 0 otherwise.
    char NextFrom(const std::string& position) const;
    // A key of `letter` took the game from `before` to `after`: following
    // the plan moves it on, any other change of position drops it. A key
    // that changed nothing leaves it as it is.
    void Played(char letter, const std::string& before, const std::string& after);
    const std::string& Letters() const { return letters_; }

private:
    std::string letters_;
    std::string position_;
};

// The side panel while a tip is being searched: "Thinking..." and the
// positions explored so far, on two lines joined by CR.
std::string ThinkingLabel(std::uint64_t explored);

extern const char* const kNoWayToFinish;  // "There is no way to finish this level from here. ..."
extern const char* const kNoTipInTime;    // "No tip found in time."

}  // namespace sortwhirl
