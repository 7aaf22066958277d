#include "core/game/SavedGameControl.h"

#include <string>

#include "core/game/LevelTexts.h"
#include "core/game/SavedGameState.h"
#include "core/game/SavedGames.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

void SavedGameControl::Save() {
    if (play_.gameState != GameState::Playing) {
        port_.Beep();
        return;
    }
    const SavedGameState saved{play_.carrying, play_.containerItem, play_.facing, play_.moves};
    // An explosion can leave a position no saved game can hold (Carl blown
    // up, or what he carried destroyed under him): it is not saved.
    if (!SavedGameFitsBoard(saved, board_.TileString(), board_.UnderString())) {
        port_.Beep();
        return;
    }
    // Saved games go to the player's game folder, never beside the program.
    const auto file = progression_.Paths().WriteTarget(progression_.Header().LevelNumber, kSavedGameExtension);
    if (!file) {
        port_.MessageBox(NotSavedMessage(Utf8ToCp1252(progression_.Paths().ShownWritePath(
                                             progression_.Header().LevelNumber, kSavedGameExtension)),
                                         false),
                         BoxStyle::OkInformation, kGameTitle);
        return;
    }
    WriteSavedGame(*file, LevelContentOf(progression_.Header(), board_, FormatSavedGameState(saved)), port_);
}

void SavedGameControl::Restore() {
    host_.StopRecording();
    const std::string fileName =
        progression_.Paths().FileNameFor(progression_.Header().LevelNumber, kSavedGameExtension);
    // An unusable saved game, or one whose state does not fit its board,
    // leaves the board and the header untouched.
    const auto file = progression_.Paths().Find(fileName);
    auto saved = file ? ReadSavedGame(*file) : FileResult<SavedGame>(FileError::Missing);
    if (!saved) {
        if (saved.error().kind == FileError::Missing) port_.Beep();
        else
            port_.MessageBox(SavedGameUnreadableMessage(progression_.Header().LevelNumber), BoxStyle::OkInformation,
                             kGameTitle);
        host_.UpdateStatus();
        return;
    }
    progression_.StartLevel(fileName, saved->content);
    host_.RestorePlay(saved->state);
}

}  // namespace sortwhirl
