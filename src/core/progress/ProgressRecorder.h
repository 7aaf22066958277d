#pragma once
// What a game session remembers of the player's progress: it follows the
// attempt at the level on the board (the keystrokes kept, whether tips were
// played or a solution watched) and, when the level is finished, adds the
// finish to the game folder's progress file and says how it compares with
// the shortest known solution.
//
// Switched off, it records nothing and says nothing: the demonstration, and
// any play of a level that is not the game folder's as it lies on disk.
// A progress file that is damaged or cannot be read is reported once a run;
// what could be read is kept, and a file that could not be read at all is
// never written over.

#include <optional>
#include <set>
#include <string>

#include "core/port/Port.h"
#include "core/progress/ProgressFile.h"
#include "core/settings/Settings.h"

namespace sortwhirl {

class ProgressRecorder {
public:
    ProgressRecorder(const Settings& settings, Port& port, bool on) : settings_(settings), port_(port), on_(on) {}

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }

    // --- The attempt at the level on the board ---
    // A level of game folder `folder` was opened or restarted: nothing played
    // yet. The first look at a game folder's progress file in a run reports a
    // damaged file.
    void NewAttempt(const std::string& folder);
    void TipPlayed() { tips_ = true; }
    void SolutionPlayed() { watched_ = true; }
    // A move key changed the position (a move or a turn): one keystroke of
    // the way to the end, as a recording would hold it.
    void KeyKept() { ++keys_; }
    // Undo took one back.
    void KeyTakenBack() {
        if (keys_ > 0) --keys_;
    }
    // A saved game was restored: the keystrokes that led there are not known.
    void KeysUnknown() { keysKnown_ = false; }

    // Level `number` of game folder `folder` was just finished in `moves`
    // moves: the finish goes into the folder's progress file. Returns the
    // side panel's line (see ProgressPanelText), "" when switched off.
    std::string LevelFinished(const std::string& folder, int number, int moves);

private:
    // The game folder's progress file as it is now; nothing when it exists
    // but cannot be read (reported once).
    std::optional<ProgressBook> Read(const std::string& folder);
    // Tells the player once a run about the file at `shownPath`.
    void TellOnce(const std::string& shownPath, const std::string& text);

    const Settings& settings_;
    Port& port_;
    bool on_;
    bool tips_ = false;
    bool watched_ = false;
    bool keysKnown_ = true;
    int keys_ = 0;
    std::set<std::string> looked_;  // progress files looked at this run
    std::set<std::string> told_;    // messages given this run
};

// The side panel after a level was finished: "Level 5: 23 moves", and on a
// second line "Shortest: 18" when the shortest solution is known. Lines are
// joined by CR.
std::string ProgressPanelText(int number, int moves, std::optional<int> shortest);

// What the player is told about the progress file at `shownPath`.
std::string ProgressDamagedMessage(const std::string& shownPath);
std::string ProgressUnreadableMessage(const std::string& shownPath);
std::string ProgressNotSavedMessage(const std::string& shownPath);

}  // namespace sortwhirl
