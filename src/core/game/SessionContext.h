#pragma once
// Everything one run of the game window works on: the outside world, the
// board and its level, the move cycle with its play state and recording,
// what the window shows, and the session's own state (playback, demo,
// progression flags). The session's parts each take it by reference.

#include <string>

#include "core/board/Board.h"
#include "core/game/DemoMessages.h"
#include "core/game/GameView.h"
#include "core/game/Playback.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"
#include "core/rules/MoveCycle.h"
#include "core/settings/Settings.h"

namespace sortwhirl {

struct SessionContext {
    SessionContext(Port& p, Settings& s, Board& b, LevelHeader& h, PlayState& ps, MoveCycle& c,
                   bool demo)
        : port(p), settings(s), board(b), header(h), cycle(c), play(ps), recording(c.recording), demoMode(demo) {}

    Port& port;
    Settings& settings;
    Board& board;
    LevelHeader& header;
    MoveCycle& cycle;
    PlayState& play;
    KeyRecording& recording;
    const bool demoMode;               // DemoMode

    GameView view;
    Playback playback;
    DemoMessages demoMessages;
    bool firstOpen = false;            // FirstOpen
    std::string rememberedLevel;       // RememberedLevel

    std::string Prefix() const { return FilePrefix(demoMode); }
    // prefix + level number + extension, e.g. Duze0012.rec.
    std::string FileNameFor(const std::string& extension) const {
        return LevelFileNameFor(Prefix(), header.LevelNumber, extension);
    }
    // Levels are read from the game folder; the demonstration from the program's folder.
    std::string LevelFolder() const {
        return demoMode ? AddSlash(settings.ProgramFolder()) : settings.GameFolderPath();
    }
    // Where a file to open lies: a level as above; a saved game always in the
    // game folder, where "s" writes it, also in the demonstration.
    std::string FolderFor(const std::string& fileName) const {
        const std::size_t ext = kSavedGameExtension.size();
        const bool savedGame =
            fileName.size() >= ext && fileName.compare(fileName.size() - ext, ext, kSavedGameExtension) == 0;
        return savedGame ? settings.GameFolderPath() : LevelFolder();
    }
};

}  // namespace sortwhirl
