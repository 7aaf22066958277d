/*
 * Handles T by taking, in order, the kept plan, a shipped recording that passes through Carl's
 * position, or a search through the runner. Each search gets a number from search_, and its
 * progress and answer callbacks act only while thinking_ is set and that number is still the
 * current one. EndThinking bumps the number, so after an answer or a Cancel any later callback of
 * that search is ignored. Each way found is kept in the plan, and one keystroke is played through
 * the host.
 */
#include "core/game/TipControl.h"

#include "core/game/LevelTexts.h"
#include "core/levels/RecordingFile.h"

namespace sortwhirl {

void TipControl::Tip(const LevelPaths& paths, int levelNumber) {
    if (thinking_) return;
    // A lost game is told there is no way to finish, without searching.
    if (play_.gameState == GameState::Lost) {
        port_.MessageBox(kNoWayToFinish, BoxStyle::OkInformation, kGameTitle);
        return;
    }
    if (play_.gameState != GameState::Playing) {
        port_.Beep();
        return;
    }
    // The kept way still starts from here, so its next letter is played with no search.
    if (plan_.NextFrom(Position())) {
        PlayNext();
        return;
    }
    // A plan that no longer matches the position is dropped before a new way is looked for.
    plan_.Drop();
    // An empty stored way is not kept, and a search is started instead.
    if (auto way = StoredTip(paths, levelNumber); way && !way->empty()) {
        plan_.Keep(std::move(*way), Position());
        PlayNext();
        return;
    }
    // thinking_ and the new number are set before Start, so an answer given while Start is still
    // running passes the callbacks' guard.
    thinking_ = true;
    view_.tipLabel = ThinkingLabel(0);
    const unsigned search = ++search_;
    solver::SearchCallbacks callbacks;
    callbacks.progress = [this, search](const solver::Progress& p) {
        if (thinking_ && search == search_) view_.tipLabel = ThinkingLabel(p.explored);
    };
    callbacks.answer = [this, search](const solver::Result& r) {
        if (thinking_ && search == search_) Found(r);
    };
    runner_->Start(board_, play_, limits_, std::move(callbacks));
}

std::optional<std::string> TipControl::StoredTip(const LevelPaths& paths, int levelNumber) const {
    const auto level = ReadLevelOnDisk(paths, levelNumber);
    if (!level) return std::nullopt;
    // The first shipped solution of this very level that passes through where
    // Carl is. One the editor found may be older than the level's last change,
    // so it is not taken as the shortest way.
    for (const LevelPaths::SolutionFile& solution : paths.Solutions(levelNumber)) {
        // Solutions found by the editor are skipped, and so is a recording whose title differs
        // from the level's.
        if (solution.foundByEditor) continue;
        const auto recording = ReadRecordingFile(solution.path);
        if (!recording || recording->title != level->title) continue;
        // The first recording whose replay passes through the position and completes the level
        // gives the way.
        if (auto way = StoredWayFrom(level->board, recording->keys, Position())) return way;
    }
    return std::nullopt;
}

void TipControl::Found(const solver::Result& result) {
    // Ending the thinking first ignores any further callback of this search and clears the label
    // before a letter is played.
    EndThinking();
    switch (result.outcome) {
    case solver::Outcome::Solved:
        plan_.Keep(result.letters, Position());
        PlayNext();
        break;
    case solver::Outcome::NoSolution: port_.MessageBox(kNoWayToFinish, BoxStyle::OkInformation, kGameTitle); break;
    // A cancelled search says nothing.
    case solver::Outcome::Cancelled: break;
    case solver::Outcome::StateLimit:
    case solver::Outcome::TimeLimit:
    case solver::Outcome::Unencodable: port_.MessageBox(kNoTipInTime, BoxStyle::OkInformation, kGameTitle); break;
    }
    // The host is told after every outcome, including a cancelled one.
    host_.TipAnswered();
}

void TipControl::PlayNext() {
    // NextFrom gives 0 when the plan is empty or starts elsewhere, and then nothing is played.
    if (const char letter = plan_.NextFrom(Position())) host_.PlayTipLetter(letter);
}

void TipControl::Cancel() {
    if (!thinking_) return;
    // The runner is stopped, and the number bump in EndThinking makes a late answer of it ignored.
    runner_->Cancel();
    EndThinking();
}

void TipControl::EndThinking() {
    thinking_ = false;
    ++search_;
    view_.tipLabel.clear();
}

}  // namespace sortwhirl
