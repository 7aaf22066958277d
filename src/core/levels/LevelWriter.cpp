/*
 * Builds a LevelContent from the editor's header and board, and writes it as the eight lines of a
 * level file through an atomic replace. A secret message whose scrambled form would not fit the
 * file becomes "n" both when the content is taken and when the lines are made. Content built
 * elsewhere is therefore guarded too. Free-text fields go through OneLine, so no field can add a
 * line.
 */
#include "core/levels/LevelFile.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

LevelContent LevelContentOf(const LevelHeader& header, const Board& board, const std::string& stateLine) {
    LevelContent c;
    c.skill = header.LevelSkill;
    c.title = header.LevelTitle;
    c.under = board.UnderString();
    c.tiles = board.TileString();
    c.state = stateLine;
    c.author = header.LevelAuthor;
    c.hint = header.LevelHint;
    // A message the file cannot hold is never written broken; a saved game
    // then goes without it (a level asks until it fits).
    c.secret = SecretMessageFitsFile(header.SecretMessage) ? header.SecretMessage : kNoSecretMessage;
    return c;
}

std::vector<std::string> LevelFileLines(const LevelContent& c) {
    const std::string& secret = SecretMessageFitsFile(c.secret) ? c.secret : kNoSecretMessage;
    return {
        FirstLine(c.skill, c.title), "n", c.under, c.tiles, OneLine(c.state), OneLine(c.author), OneLine(c.hint),
        Scramble(secret, true),
    };
}

bool WriteLevelFile(const std::filesystem::path& file, const LevelContent& content) {
    return WriteTextLinesAtomically(file, LevelFileLines(content));
}

// The CR starts a new line in the message text, since the Port joins lines with single CR
// characters.
std::string NotSavedMessage(const std::string& shownPath, bool oldFileKept) {
    return shownPath + " could not be saved." +
           (oldFileKept ? "\rThe file already there has been left as it was." : "");
}

}  // namespace sortwhirl
