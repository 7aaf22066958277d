/*
 * Keeps the browser dialog's state and rebuilds its lists whenever the filter or game folder
 * changes. The constructor clamps the remembered filter and fills everything at once. Each folder
 * or filter change refills the rows, their progress and the preselected row, and a folder change
 * also refills the folder list. Load and Cancel each close the browser, and only the first of them
 * counts. The cache of shortest moves outlives every refill.
 */
#include "core/browser/LevelBrowser.h"

#include <cctype>

#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/progress/Shortest.h"

namespace sortwhirl {

const std::vector<std::string>& FilterEntries() {
    // Built once on the first call; its indices are the filter values: 0..3 one skill each, 4
    // (kAllSkills) "All".
    static const std::vector<std::string> entries = {SkillName(0), SkillName(1), SkillName(2), SkillName(3), "All"};
    return entries;
}

// Empty text returns -1 instead of matching the first entry, since it would be a prefix of every
// entry. The first entry that fits wins: "BEG" gives 0 ("Beginner").
int CompleteEntry(const std::vector<std::string>& entries, const std::string& typed) {
    if (typed.empty()) return -1;
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const std::string& entry = entries[i];
        // An entry shorter than the typed text cannot begin with it, and skipping it keeps
        // entry[k] in range below.
        if (entry.size() < typed.size()) continue;
        bool begins = true;
        for (std::size_t k = 0; k < typed.size() && begins; ++k) begins = lower(entry[k]) == lower(typed[k]);
        if (begins) return i;
    }
    return -1;
}

LevelBrowser::LevelBrowser(Setup setup)
    : setup_(std::move(setup)),
      folderAtOpen_(setup_.gameFolderName),
      gameFolderName_(setup_.gameFolderName),
      browserFilter_(setup_.browserFilter) {
    // A remembered filter outside 0..4, such as kNoFilterRemembered, shows all skills.
    // browserFilter_ keeps the raw value until Load replaces it.
    filter_ = browserFilter_ >= 0 && browserFilter_ <= kAllSkills ? browserFilter_ : kAllSkills;
    // Rows, progress and folders are filled before the constructor returns.
    RefreshLists();
}

// Any row outside the list selects nothing.
void LevelBrowser::SelectRow(int row) { selectedRow_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1; }

void LevelBrowser::ChooseFilter(int index) {
    // An index outside 0..4 becomes -1, and FillFileList then lists no rows. The refill also
    // resets the selection to the preselected row.
    filter_ = index >= 0 && index <= kAllSkills ? index : -1;
    FillFileList();
}

void LevelBrowser::TypeFilterText(const std::string& text) { ChooseFilter(CompleteEntry(FilterEntries(), text)); }

void LevelBrowser::ChooseFolder(int index) {
    // An index outside the list is ignored and nothing is refilled.
    if (index >= 0 && index < static_cast<int>(folders_.size())) SetFolder(folders_[index]);
}

void LevelBrowser::TypeFolderText(const std::string& text) {
    int entry = CompleteEntry(folders_, text);
    // Text that begins no folder name is used as it stands. If no folder of that name exists, both
    // lists come out empty.
    SetFolder(entry >= 0 ? folders_[entry] : text);
}

void LevelBrowser::SetFolder(const std::string& name) {
    gameFolderName_ = name;
    // The setting is stored on every change, not only on Load, which is why Cancel writes the
    // opening folder back.
    if (setup_.saveFolderSetting) setup_.saveFolderSetting(gameFolderName_);
    RefreshLists();
}

bool LevelBrowser::Load() {
    // Once closed, or with no row selected, Load changes nothing and returns false.
    if (closed_ || selectedRow_ < 0) return false;
    // The name is rebuilt from prefix, the row's four digits and the extension: row "0007" gives
    // prefix + "0007" + kLevelExtension.
    levelFileName_ = setup_.prefix + rows_[selectedRow_].number.substr(0, 4) + kLevelExtension;
    // Only Load remembers the filter, so after Cancel BrowserFilter still returns the value from
    // Setup.
    browserFilter_ = filter_;
    closed_ = true;
    return true;
}

void LevelBrowser::Cancel() {
    if (closed_) return;
    gameFolderName_ = folderAtOpen_;
    if (setup_.saveFolderSetting) setup_.saveFolderSetting(gameFolderName_);
    // An empty file name tells the caller that nothing was chosen.
    levelFileName_.clear();
    closed_ = true;
}

void LevelBrowser::RefreshLists() {
    // Both lists depend only on gameFolderName_ and filter_, so the order of the two fills does
    // not matter.
    FillFileList();
    FillFolderList();
}

void LevelBrowser::FillFileList() {
    rows_.clear();
    // The player's levels and the shipped ones, a player's level in place
    // of the shipped level of its number.
    if (filter_ >= 0 && setup_.folders.FolderExists(gameFolderName_))
        rows_ = ListLevels(setup_.folders.ListLevels(gameFolderName_, setup_.prefix), setup_.prefix, filter_);
    // Runs even when there are no rows, so progress_ always has one entry per row.
    FillProgress();
    // Every refill preselects again from Setup's level number.
    selectedRow_ = PreselectedRow(rows_, setup_.levelNumber);
}

void LevelBrowser::FillProgress() {
    progress_.assign(rows_.size(), ProgressColumn{});
    // The game records the progress of the game's own levels only.
    if (rows_.empty() || setup_.prefix != kLevelPrefix) return;
    const auto file = setup_.folders.FindPlayers(gameFolderName_, kProgressFileName);
    if (!file) return;
    // A file that cannot be read shows nothing; the game says so when it plays.
    const auto book = ReadProgressFile(*file);
    if (!book) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The level number is read back from the full file name, prefix included.
        const int number = LevelNumberFromFileName(setup_.prefix + rows_[i].number);
        const LevelProgress* record = book->Find(number);
        if (!record) continue;
        std::optional<int> shortest;
        // Only a record finished with Finish::Own gets a shortest count; every other record gets
        // none.
        if (record->how == Finish::Own) {
            const auto key = std::make_pair(gameFolderName_, number);
            // Results are keyed by folder and level number, so returning to a folder reuses them.
            // A missing result is cached as well and is not worked out again.
            auto found = shortest_.find(key);
            if (found == shortest_.end())
                found =
                    shortest_.emplace(key, ShortestMoves(setup_.folders, gameFolderName_, setup_.prefix, number)).first;
            shortest = found->second;
        }
        progress_[i] = ProgressColumnOf(*record, shortest);
    }
}

void LevelBrowser::FillFolderList() {
    folders_.clear();
    // With no such folder the list stays empty and nothing is selected.
    selectedFolder_ = -1;
    if (!setup_.folders.FolderExists(gameFolderName_)) return;
    folders_ = setup_.folders.ListFolders();
    for (int i = 0; i < static_cast<int>(folders_.size()); ++i) {
        // An exact name match selects the folder; the first match wins.
        if (folders_[i] == gameFolderName_) {
            selectedFolder_ = i;
            break;
        }
    }
}

}  // namespace sortwhirl
