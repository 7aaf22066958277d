#include "core/game/SavedGames.h"

#include <system_error>

#include "core/game/LevelTexts.h"
#include "core/game/SavedGameState.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

namespace {
constexpr std::size_t kTileLine = 4;
constexpr std::size_t kStateLine = 5;
}  // namespace

bool WriteSavedGame(const std::filesystem::path& file, const LevelContent& content, Port& port) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    if (!WriteLevelFile(file, content)) {
        port.MessageBox(NotSavedMessage(Utf8ToCp1252(file.string()), existed), BoxStyle::OkInformation, kGameTitle);
        return false;
    }
    port.Play(Sound::Save);
    return true;
}

FileResult<SavedGame> ReadSavedGame(const std::filesystem::path& file) {
    auto content = ReadLevelContent(file);
    if (!content) return content.error();
    auto state = ParseSavedGameState(content->state);
    if (!state) return {FileError::Malformed, kStateLine};
    // The file's own level strings: drawing a board keeps only the last of
    // several Carls, so a drawn board could not tell.
    if (!SavedGameFitsBoard(*state, content->tiles, content->under)) return {FileError::Malformed, kTileLine};
    return SavedGame{std::move(*content), *state};
}

}  // namespace sortwhirl
