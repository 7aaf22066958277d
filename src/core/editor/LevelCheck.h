#pragma once
// After every save the editor checks in the background whether the saved
// level can be solved, and says so in its status bar: the fewest moves, no
// solution at all, or not decided within the time allowed. A solution found
// is kept as the level's solution, which the game's K plays back. A newer
// check (the next save) cancels an older one, and so does closing.

#include <filesystem>
#include <functional>
#include <string>

#include "core/levels/LevelFile.h"
#include "core/settings/GameFolders.h"
#include "core/solver/SearchRunner.h"

namespace sortwhirl::editor {

// Where a level's solution is kept: solutions/DuzeNNNN.rec beside the level
// in its level folder.
std::filesystem::path SolutionFileFor(const std::filesystem::path& levelFolder, int number);
// The same in the player's copy of game folder `folder`, where the editor's
// solutions go (never the shipped data); empty when the name is unsafe.
std::filesystem::path SolutionFileFor(const GameFolders& folders, const std::string& folder, int number);

// The status bar's words for the answer of a check: "Solvable in N moves",
// "No solution: Carl cannot collect every letter", "Not decided within
// 10 s" when the time ran out, "Not decided: out of memory after N s" when
// the memory ran out first, or that the level is too large for the check;
// nothing for a check that was cancelled.
std::string CheckText(const solver::Result& result, const solver::Limits& limits = solver::kInteractiveLimits);

inline constexpr const char* kCheckRunning = "Checking whether the level can be solved...";
// Added to the answer when its solution could not be written.
inline constexpr const char* kSolutionNotStored = " (its solution could not be stored)";

class LevelCheck {
public:
    // `changed` is told whenever Text() changes (on the caller's thread).
    explicit LevelCheck(solver::SearchRunner& runner, std::function<void()> changed = {})
        : runner_(runner), changed_(std::move(changed)) {}
    // A check still running is cancelled, silently.
    ~LevelCheck() {
        if (running_) runner_.Cancel();
    }
    LevelCheck(const LevelCheck&) = delete;
    LevelCheck& operator=(const LevelCheck&) = delete;

    // Checks the level as it was written, started as the game starts it,
    // cancelling the check before. A solution found is written to
    // `solutionFile` under the level's title; one already there that does
    // not solve the level as written is removed first.
    void Start(const LevelContent& saved, std::filesystem::path solutionFile);
    // Stops a running check; its text goes.
    void Cancel();
    // The board the last check was about is gone (New, Load): its answer
    // and solution go, and a check still running stops.
    void Clear();

    bool Running() const { return running_; }
    // What the status bar says about the last check: kCheckRunning while it
    // runs, then its answer; empty before the first save.
    const std::string& Text() const { return text_; }
    // The solution the last check found (move letters), empty when none.
    const std::string& Solution() const { return solution_; }
    // Whether the last check found a solution for exactly this field.
    bool Checked(const std::string& tiles, const std::string& under) const;

private:
    void Answered(const solver::Result& result);
    void Show(std::string text);

    solver::SearchRunner& runner_;
    std::function<void()> changed_;
    std::filesystem::path solutionFile_;
    std::string title_;
    std::string text_;
    LevelContent checked_;
    std::string solution_;
    bool running_ = false;
};

}  // namespace sortwhirl::editor
