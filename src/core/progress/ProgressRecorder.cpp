/*
 * Builds the texts the player sees about progress and runs the recorder. NewAttempt resets the
 * attempt's flags and keystroke count, and reads each folder's progress file the first time in a
 * run so that a damaged file is reported early. LevelFinished turns the flags into a finish,
 * rereads the file, adds the finish and writes only when the record changed. Every message goes
 * through TellOnce, so each is shown at most once a run.
 */
#include "core/progress/ProgressRecorder.h"

#include "core/levels/LevelFileNames.h"
#include "core/progress/Shortest.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

std::string ProgressPanelText(int number, int moves, std::optional<int> shortest) {
    std::string text =
        "Level " + std::to_string(number) + ": " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    // Level 5 in 23 moves with a known shortest of 18 gives "Level 5: 23 moves\rShortest: 18"; a
    // single move takes the singular "move".
    if (shortest) text += "\rShortest: " + std::to_string(*shortest);
    return text;
}

std::string ProgressDamagedMessage(const std::string& shownPath) {
    return "Some lines of your progress file " + Utf8ToCp1252(shownPath) +
           " could not be read. They are kept as they are, and the game goes on with the rest.";
}

std::string ProgressUnreadableMessage(const std::string& shownPath) {
    return "Your progress file " + Utf8ToCp1252(shownPath) +
           " could not be read. It is left as it is, and the levels you finish are not recorded in it.";
}

std::string ProgressNotSavedMessage(const std::string& shownPath) {
    return "Your progress could not be saved to " + Utf8ToCp1252(shownPath) + ".";
}

void ProgressRecorder::NewAttempt(const std::string& folder) {
    // The flags are reset before the on_ check, so they are clean whether or not recording is on.
    tips_ = watched_ = false;
    keysKnown_ = true;
    keys_ = 0;
    if (!on_) return;
    const std::string shown = settings_.Folders().ShownWritePath(folder, kProgressFileName);
    // insert's second is true only for a path not yet in looked_, so the read happens once a file
    // per run; the book is dropped and only its messages matter.
    if (looked_.insert(shown).second) Read(folder);
}

std::optional<ProgressBook> ProgressRecorder::Read(const std::string& folder) {
    const GameFolders& folders = settings_.Folders();
    const std::string shown = folders.ShownWritePath(folder, kProgressFileName);
    const auto file = folders.FindPlayers(folder, kProgressFileName);
    // No player's copy yet counts as an empty book, so the first finish creates the file.
    if (!file) return ProgressBook{};
    auto book = ReadProgressFile(*file);
    if (!book) {
        if (book.error().kind == FileError::Missing) return ProgressBook{};
        TellOnce(shown, ProgressUnreadableMessage(shown));
        // Returning nothing makes LevelFinished skip the write, so a file that cannot be read is
        // never replaced.
        return std::nullopt;
    }
    if (!book->keptLines.empty()) TellOnce(shown, ProgressDamagedMessage(shown));
    return std::move(*book);
}

void ProgressRecorder::TellOnce(const std::string& shownPath, const std::string& text) {
    // Path and text are joined by a newline, so each distinct message about one file is shown
    // once.
    if (told_.insert(shownPath + '\n' + text).second) port_.MessageBox(text, BoxStyle::OkInformation, kGameTitle);
}

std::string ProgressRecorder::LevelFinished(const std::string& folder, int number, int moves) {
    if (!on_) return std::string();
    const GameFolders& folders = settings_.Folders();
    LevelProgress finish;
    // Watching outranks tips: once a solution was watched, the finish counts as Watched even if
    // tips were played.
    finish.how = watched_ ? Finish::Watched : tips_ ? Finish::Tips : Finish::Own;
    finish.moves = moves;
    // Keys stay empty after a restored saved game.
    if (keysKnown_) finish.keys = keys_;
    // Read afresh: the file is the record, whatever else wrote it since.
    if (auto book = Read(folder); book && book->Add(number, finish)) {
        const auto target = folders.WriteTarget(folder, kProgressFileName);
        if (!target || !WriteProgressFile(*target, *book)) {
            const std::string shown = folders.ShownWritePath(folder, kProgressFileName);
            TellOnce(shown, ProgressNotSavedMessage(shown));
        }
    }
    // The panel text is returned even when the file could not be read or written.
    return ProgressPanelText(number, moves, ShortestMoves(folders, folder, kLevelPrefix, number));
}

}  // namespace sortwhirl
