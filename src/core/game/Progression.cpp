// Which level is on the board: opening a level by number or from a file,
// next, previous, restart, the browser, the end of all levels, the hint and
// quitting.

#include "core/game/Progression.h"

#include <filesystem>
#include <system_error>

#include "core/game/LevelTexts.h"
#include "core/game/OpenedLevel.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace {
constexpr int kHighestLevelNumber = 9999;
}

int RememberedLevelNumber(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty() || t.size() > 4) return 0;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

Progression::Progression(Port& port, GameDialogs& dialogs, Settings& settings, Board& board, PlayState& play,
                         GameView& view, LevelHost& host, bool demoMode)
    : port_(port),
      dialogs_(dialogs),
      settings_(settings),
      board_(board),
      play_(play),
      view_(view),
      host_(host),
      demoMode_(demoMode),
      paths_(settings, demoMode),
      rememberedLevel_(settings.run.rememberedLevel) {}

void Progression::OpenFirstLevel() {
    if (fileToPlay_) StartLevelFile(*fileToPlay_);
    else NextLevel();
}

void Progression::OpenDemoLevel() {
    rememberedLevel_ = std::to_string(1);
    NextLevel();
}

Progression::LevelOpening Progression::GoToLevel(int n) {
    const std::string fileName = paths_.FileNameFor(n, kLevelExtension);
    if (n < 0 || n > kHighestLevelNumber || !paths_.Find(fileName)) {
        port_.Beep();
        return LevelOpening::Missing;
    }
    if (!OpenLevelFile(fileName)) {
        port_.MessageBox(LevelUnreadableMessage(n), BoxStyle::OkInformation, kGameTitle);
        return LevelOpening::Unreadable;
    }
    host_.PrepareLevel();
    return LevelOpening::Opened;
}

bool Progression::OpenLevelFile(const std::string& fileName) {
    const auto file = paths_.Find(fileName);
    if (!file) return false;
    auto content = ReadLevelContent(*file);
    if (!content) return false;
    StartLevel(fileName, *content);
    return true;
}

void Progression::StartLevel(const std::string& fileName, const LevelContent& content) {
    DrawLevelContent(content, header_, board_);
    if (content.demo) script_ = content.demo;
    const int number = LevelNumberFromFileName(fileName);
    if (number >= 0) header_.LevelNumber = number;
    host_.LevelDrawn();
    if (!view_.closing) view_.caption = LevelCaption(header_.LevelNumber, header_.LevelAuthor, header_.LevelTitle);
}

void Progression::StartLevelFile(const std::filesystem::path& file) {
    firstOpen_ = false;
    auto opened = OpenOutsideLevel(file);
    if (!opened) {
        port_.MessageBox(OpenedLevelUnreadableMessage(file, opened.error()), BoxStyle::OkInformation, kGameTitle);
        view_.closing = true;
        return;
    }
    const int number = opened->number;
    paths_.PlayOpenedLevel(std::move(*opened));
    header_.LevelNumber = number;
    if (!OpenLevelFile(paths_.FileNameFor(number, kLevelExtension))) {
        // Changed between the two reads.
        port_.MessageBox(LevelUnreadableMessage(number), BoxStyle::OkInformation, kGameTitle);
        view_.closing = true;
        return;
    }
    host_.PrepareLevel();
    PassCompletedLevel();
}

void Progression::NextLevel() {
    // A level without letters is completed as it opens; go on past it.
    do {
        LevelOpening opening = LevelOpening::Missing;
        int tried = 0;
        if (firstOpen_) {
            int remembered = RememberedLevelNumber(rememberedLevel_);
            if (remembered > 0) opening = GoToLevel(tried = remembered);
        }
        // A remembered level that could not be read is not tried twice.
        const bool toldAlready = opening == LevelOpening::Unreadable && tried == header_.LevelNumber + 1;
        if (opening != LevelOpening::Opened && !toldAlready) {
            opening = GoToLevel(header_.LevelNumber + 1);
            if (opening == LevelOpening::Missing) NoMoreLevels();
        }
        firstOpen_ = false;
        // The player has been told; trying the same file again would not help.
        if (opening == LevelOpening::Unreadable) break;
    } while (play_.gameState == GameState::Completed && !view_.closing);
}

void Progression::PreviousLevel() {
    if (header_.LevelNumber == 1) {
        port_.Beep();
        port_.MessageBox(kNoPreviousLevels, BoxStyle::OkOnly, kGameTitle);
    } else if (GoToLevel(header_.LevelNumber - 1) == LevelOpening::Unreadable) {
        return;
    }
    PassCompletedLevel();
}

bool Progression::RestartLevel() {
    // A level file that cannot be read any more (gone, garbled, or something
    // else put in its place since it was opened) leaves the position, the
    // moves and the letters as they are, and the player is told.
    if (!OpenLevelFile(paths_.FileNameFor(header_.LevelNumber, kLevelExtension))) {
        port_.MessageBox(LevelUnreadableMessage(header_.LevelNumber), BoxStyle::OkInformation, kGameTitle);
        return false;
    }
    host_.PrepareLevel();
    PassCompletedLevel();
    return true;
}

void Progression::BrowseLevels() {
    const std::string fileName = dialogs_.BrowseForLevel(settings_, paths_.Prefix(), header_.LevelNumber);
    if (!fileName.empty()) {
        // The browser's levels are those of the game folder, also after a
        // level file opened from outside.
        auto opened = paths_.LeaveOpenedLevel();
        // A broken file leaves the level on the board as it was.
        if (OpenLevelFile(fileName)) {
            host_.PrepareLevel();
        } else {
            if (opened) paths_.PlayOpenedLevel(std::move(*opened));
            port_.MessageBox(LevelUnreadableMessage(LevelNumberFromFileName(fileName)), BoxStyle::OkInformation,
                             kGameTitle);
            return;
        }
    }
    PassCompletedLevel();
}

void Progression::PassCompletedLevel() {
    if (play_.gameState == GameState::Completed) NextLevel();
}

void Progression::NoMoreLevels() {
    // A game folder that is gone (or whose name is refused) is no end of the game.
    const bool folderThere =
        demoMode_ || paths_.PlayingOpenedLevel() || settings_.Folders().FolderExists(settings_.GameFolder());
    port_.MessageBox(folderThere ? kAllLevelsCompleted : kGameFolderMissing, BoxStyle::OkOnly, kGameTitle);
    play_.gameState = GameState::NoMoreLevels;
}

void Progression::ShowHint() { port_.MessageBox(HintText(header_.LevelHint), BoxStyle::OkInformation, kHintTitle); }

void Progression::QuitGame() {
    // The demonstration's level and a level file opened from outside are no
    // levels of the game folder: quitting them leaves the player's
    // remembered level alone.
    if (!demoMode_ && !paths_.PlayingOpenedLevel())
        settings_.SaveSettingValue(kSettingsSection, "LastCompleted", std::to_string(header_.LevelNumber));
    view_.closing = true;
}

}  // namespace sortwhirl
