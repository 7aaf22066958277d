#include "core/game/SavedGames.h"

#include "core/game/Progression.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGameState.h"
#include "core/game/SessionContext.h"
#include "core/game/StatusPanel.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

void SaveGame(SessionContext& ctx) {
    const PlayState& play = ctx.play;
    if (play.gameState != game_state::Playing) {
        ctx.port.Beep();
        return;
    }
    const SavedGameState saved{play.carrying, play.containerItem, play.facing, play.moves};
    // An explosion can leave a position no saved game can hold (Carl blown
    // up, or what he carried destroyed under him): it is not saved.
    if (!SavedGameFitsBoard(saved, ctx.board.TileString(), ctx.board.UnderString())) {
        ctx.port.Beep();
        return;
    }
    std::string state = FormatSavedGameState(saved);
    LevelFileTarget where{ctx.settings.GameFolderPath(), ctx.Prefix(), ctx.settings.ProgramFolder()};
    WriteLevelFile(where, kSavedGameExtension, state, ctx.header, ctx.board, ctx.port);
}

namespace {

// The saved game's state, read into scratch copies so that an unusable file,
// or one whose state does not fit its board, leaves the board and the header
// untouched.
std::optional<SavedGameState> PeekSavedGame(SessionContext& ctx, const std::string& fileName) {
    LevelHeader header = ctx.header;
    header.LevelFileName = fileName;
    Board board = ctx.board;
    board.SetListener(nullptr);
    if (!ReadLevelFile(ctx.FolderFor(fileName), header, board)) return std::nullopt;
    auto state = ParseSavedGameState(header.StateLine);
    // The file's own level strings: drawing a board keeps only the last of
    // several Carls, so the drawn board cannot tell.
    auto lines = ReadTextLines(std::filesystem::path(ctx.FolderFor(fileName)) / fileName);
    if (!state || !lines || lines->size() < kLevelFileLines) return std::nullopt;
    if (!SavedGameFitsBoard(*state, (*lines)[3], (*lines)[2])) return std::nullopt;
    return state;
}

}  // namespace

void RestoreGame(SessionContext& ctx, Progression& progression) {
    StopRecording(ctx);
    std::string fileName = ctx.FileNameFor(kSavedGameExtension);
    auto state = PeekSavedGame(ctx, fileName);
    if (state) {
        ctx.header.LevelFileName = fileName;
        progression.OpenLevelFile();
    }
    if (!state || ctx.header.StateLine.empty()) {
        ctx.port.Beep();
        UpdateStatus(ctx);
        return;
    }
    progression.ResetPlayState();
    PlayState& play = ctx.play;
    play.carrying = state->carrying;
    play.containerItem = state->containerItem;
    SetFacing(ctx, state->facing);
    play.moves = state->moves;
    play.levelModified = true;
    UpdateStatus(ctx);
}

}  // namespace sortwhirl
