#pragma once
// "s" and "r" in play: the level on the board saved as its ".sav" file in
// the player's game folder, and the saved game opened again with the player
// as he was. What restoring does to the play state it leaves to its host.

#include "core/board/Board.h"
#include "core/game/Progression.h"
#include "core/levels/SavedGameFile.h"
#include "core/port/Port.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// What saving and restoring ask of the game.
class SavedGameHost {
public:
    virtual ~SavedGameHost() = default;
    // Restoring switches recording off, its letters discarded, before
    // anything is read.
    virtual void StopRecording() = 0;
    // The saved game's level has just been opened: the player stands, faces,
    // carries and has moved as `state` says, and the level counts as modified.
    virtual void RestorePlay(const SavedGameState& state) = 0;
    // Nothing was restored: Carl's picture and the side panel as the board stands.
    virtual void UpdateStatus() = 0;
};

class SavedGameControl {
public:
    // The board and the play state are the session's, read to save them;
    // the saved game's level is opened through the progression.
    SavedGameControl(Port& port, const Board& board, const PlayState& play, Progression& progression,
                     SavedGameHost& host)
        : port_(port), board_(board), play_(play), progression_(progression), host_(host) {}
    SavedGameControl(const SavedGameControl&) = delete;
    SavedGameControl& operator=(const SavedGameControl&) = delete;

    // S: the level in play saved; a beep when it is not being played or its
    // position cannot be held by a saved game.
    void Save();
    // R: the level's saved game opened. A missing one beeps; one that cannot
    // be used is told and leaves the board and the header untouched.
    void Restore();

private:
    Port& port_;
    const Board& board_;
    const PlayState& play_;
    Progression& progression_;
    SavedGameHost& host_;
};

}  // namespace sortwhirl
