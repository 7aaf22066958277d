#pragma once
// What the level browser dialog shows and does, without the widgets: the
// level list of the game folder (number, skill, title) under a skill filter,
// the game folders (shipped and the player's) to switch the game folder, the
// preselected row, and what Load and Cancel hand back. The dialog feeds the
// user's actions in and draws the lists; the caller opens the chosen file.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/LevelList.h"
#include "core/progress/ProgressFile.h"
#include "core/settings/GameFolders.h"
#include "core/settings/RunSettings.h"

namespace sortwhirl {

inline const std::string kBrowserCaption = "Load Sortwhirl Level";
inline const std::string kChangeFolderLabel = "Change Folder:";
inline const std::string kSkillFilterLabel = "Skill Level Filter:";
inline const std::string kLoadButton = "Load Level";
inline const std::string kCancelButton = "Cancel";

// The filter entries: the four skill names, then "All".
const std::vector<std::string>& FilterEntries();

// The first entry that the typed text begins (letter case aside), or -1.
int CompleteEntry(const std::vector<std::string>& entries, const std::string& typed);

class LevelBrowser {
public:
    struct Setup {
        GameFolders folders;         // the shipped game folders and the player's
        std::string prefix;          // FilePrefix(demoMode)
        std::string gameFolderName;  // GameFolderName as the dialog opens
        int levelNumber = 0;         // LevelNumber: preselects its row or the one below
        int browserFilter = kNoFilterRemembered;
        // Stores a folder name under the folder setting of the running window
        // (GameFolder or EditFolder), at once.
        std::function<void(const std::string&)> saveFolderSetting;
    };

    explicit LevelBrowser(Setup setup);

    // --- the level list (LbxFiles) ---
    const std::vector<LevelRow>& Rows() const { return rows_; }
    // The player's progress on each row's level (ProgressColumnOf): best
    // against shortest, "tips", or empty when not solved.
    const std::vector<ProgressColumn>& RowProgress() const { return progress_; }
    int SelectedRow() const { return selectedRow_; }  // -1: none
    void SelectRow(int row);

    // --- the skill filter (cbxfilter) ---
    int Filter() const { return filter_; }  // 0..4, or -1 when typed text matches no entry
    void ChooseFilter(int index);
    void TypeFilterText(const std::string& text);

    // --- the folder choice (cbxlevfolders) ---
    const std::vector<std::string>& Folders() const { return folders_; }
    int SelectedFolder() const { return selectedFolder_; }  // -1: none
    // The text of the folder box: what was chosen, typed or completed.
    const std::string& FolderText() const { return gameFolderName_; }
    void ChooseFolder(int index);
    // Typed text completes to the first entry it begins; the result becomes
    // the game folder at once, as a choice from the list does.
    void TypeFolderText(const std::string& text);

    // --- closing ---
    // Load Level (and a double click on a row): with a row selected, names its
    // file, remembers the filter and closes; returns whether it closed.
    bool Load();
    // Cancel: the folder of the opening comes back and is stored again.
    void Cancel();
    bool Closed() const { return closed_; }

    // --- the outcome, for the caller ---
    const std::string& LevelFileName() const { return levelFileName_; }  // "": nothing chosen
    const std::string& GameFolderName() const { return gameFolderName_; }
    int BrowserFilter() const { return browserFilter_; }

private:
    void SetFolder(const std::string& name);
    void RefreshLists();
    void FillFileList();
    // The player's progress into the rows, from the game folder's progress file.
    void FillProgress();
    void FillFolderList();

    Setup setup_;
    std::string folderAtOpen_;
    std::string gameFolderName_;
    int browserFilter_;
    int filter_ = kAllSkills;
    std::vector<LevelRow> rows_;
    std::vector<ProgressColumn> progress_;
    int selectedRow_ = -1;
    std::vector<std::string> folders_;
    int selectedFolder_ = -1;
    std::string levelFileName_;
    bool closed_ = false;
    // The shortest solutions' moves worked out so far, by folder and level.
    std::map<std::pair<std::string, int>, std::optional<int>> shortest_;
};

}  // namespace sortwhirl
