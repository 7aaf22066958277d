/*
 * Runs the solver on a level as it was just saved and reports the verdict as text. Start cancels
 * any running check, drops a kept solution file that no longer solves the level, remembers the
 * saved content and starts the runner. The runner's answer comes back through Answered, which
 * writes a found solution to the solution file and shows the text. Show updates text_ and calls
 * changed_ so the window can redraw the line; Checked tells whether the stored solution belongs to
 * the given cells.
 */
#include "core/editor/LevelCheck.h"

#include <cmath>
#include <system_error>

#include "core/levels/LevelFileNames.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/Replay.h"
#include "core/solver/StartPosition.h"

namespace sortwhirl::editor {

std::filesystem::path SolutionFileFor(const std::filesystem::path& levelFolder, int number) {
    return levelFolder / kSolutionsFolder / LevelFileNameFor(kLevelPrefix, number, kRecordingExtension);
}

std::filesystem::path SolutionFileFor(const GameFolders& folders, const std::string& folder, int number) {
    const std::string name = kSolutionsFolder + "/" + LevelFileNameFor(kLevelPrefix, number, kRecordingExtension);
    // An empty path when WriteTarget gives no place to write for this folder.
    return folders.WriteTarget(folder, name).value_or(std::filesystem::path());
}

std::string CheckText(const solver::Result& result, const solver::Limits& limits) {
    switch (result.outcome) {
    case solver::Outcome::Solved:
        return "Solvable in " + std::to_string(result.moves) + (result.moves == 1 ? " move" : " moves");
    case solver::Outcome::NoSolution: return "No solution: Carl cannot collect every letter";
    case solver::Outcome::TimeLimit:
        return "Not decided within " + std::to_string(static_cast<long long>(std::lround(limits.timeLimit))) + " s";
    case solver::Outcome::StateLimit:
        // The memory ran out before the time did: say so, and when.
        return "Not decided: out of memory after " +
               std::to_string(static_cast<long long>(std::lround(result.progress.seconds))) + " s";
    case solver::Outcome::Unencodable: return "Not decided: the level is too large for the check";
    case solver::Outcome::Cancelled: break;
    }
    // A cancelled check yields no text.
    return std::string();
}

void LevelCheck::Start(const LevelContent& saved, std::filesystem::path solutionFile) {
    Cancel();
    Board level;
    LevelHeader header;
    // The check works on the level drawn from the saved content, not on the editor's board.
    DrawLevelContent(saved, header, level);
    // A solution kept from an earlier save that does not solve the level as
    // it is now written goes at once, whatever this check finds (or if it
    // is cancelled): the game's K must never offer it.
    if (const auto kept = ReadRecordingFile(solutionFile); kept && !LettersCompleteLevel(level, kept->keys)) {
        std::error_code ignored;
        std::filesystem::remove(solutionFile, ignored);
    }
    const solver::StartPosition start = solver::StartLevelOf(level);
    solutionFile_ = std::move(solutionFile);
    checked_ = saved;
    solution_.clear();
    title_ = header.LevelTitle;
    running_ = true;
    Show(kCheckRunning);
    solver::SearchCallbacks callbacks;
    callbacks.answer = [this](const solver::Result& r) { Answered(r); };
    runner_.Start(start.board, start.play, solver::kInteractiveLimits, std::move(callbacks));
}

void LevelCheck::Cancel() {
    if (!running_) return;
    running_ = false;
    runner_.Cancel();
    Show(std::string());
}

void LevelCheck::Clear() {
    // Unlike Cancel, Clear also forgets a found solution and blanks a verdict left from a finished
    // check.
    const bool shown = running_ || !text_.empty();
    if (running_) runner_.Cancel();
    running_ = false;
    solution_.clear();
    if (shown) Show(std::string());
}

bool LevelCheck::Checked(const std::string& tiles, const std::string& under) const {
    // False while no letters are stored, so an unsolved or unfinished check never counts.
    return !solution_.empty() && checked_.tiles == tiles && checked_.under == under;
}

void LevelCheck::Answered(const solver::Result& result) {
    // An answer arriving after Cancel or Clear is dropped.
    if (!running_) return;
    running_ = false;
    std::string text = CheckText(result);
    if (result.outcome == solver::Outcome::Solved) solution_ = result.letters;
    if (result.outcome == solver::Outcome::Solved && !result.letters.empty()) {
        std::error_code error;
        std::filesystem::create_directories(solutionFile_.parent_path(), error);
        // A solution file that cannot be written still leaves the verdict shown, with
        // kSolutionNotStored added.
        if (!WriteRecordingFile(solutionFile_, {title_, result.letters})) text += kSolutionNotStored;
    }
    Show(std::move(text));
}

void LevelCheck::Show(std::string text) {
    text_ = std::move(text);
    if (changed_) changed_();
}

}  // namespace sortwhirl::editor
