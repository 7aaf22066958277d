#pragma once
// The level information dialog frmZedoRera without its window: the texts,
// skill and level number the user edits, and what confirming or cancelling
// does to the level header. The window binds its controls to this model
// and calls Confirm or Cancel; closing it any other way counts as Cancel.

#include <string>

#include "core/editor/LevelStore.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl::editor {

// How the editor opens the dialog: Info shows the level, Save also picks
// the number the level file is written under.
enum class InfoMode { Information = 0, Save = 1 };

// The highest n such that the level files numbered 1..n all exist.
int LastLevelNumber(const LevelStore& store);

class LevelInfoDialog {
public:
    static constexpr int kMinLevel = 1;  // spnLevel range
    static constexpr int kMaxLevel = 9999;
    static constexpr std::size_t kMaxTextLength = 100;  // txtTitle, txtAuthor

    // Opening: takes the header's texts and skill; a level without a number
    // is numbered LastLevelNumber + 1 at once, in the header itself, and
    // keeps that number even when the dialog is cancelled.
    LevelInfoDialog(LevelHeader& header, InfoMode mode, const LevelStore& store);

    InfoMode mode() const { return mode_; }
    bool saveMode() const { return mode_ == InfoMode::Save; }
    bool spinVisible() const { return saveMode(); }
    // cmdOkay: "Save" with access key S in save mode, else "Okay" with O.
    std::string confirmText() const { return saveMode() ? "Save" : "Okay"; }
    char confirmAccessKey() const { return saveMode() ? 'S' : 'O'; }
    static std::string Caption() { return "Sortwhirl Level Information"; }

    const std::string& title() const { return title_; }
    const std::string& author() const { return author_; }
    const std::string& hint() const { return hint_; }
    // Title and author keep at most kMaxTextLength characters.
    void SetTitle(std::string text);
    void SetAuthor(std::string text);
    void SetHint(std::string text);

    // cbxskill: index 0..kSkillCount-1, shown as SkillName(index); anything
    // else is ignored.
    int skill() const { return skill_; }
    void SetSkill(int index);

    // spnLevel and lblLevel: the spin value, kept within 1..9999, and its
    // decimal text.
    int levelNumber() const { return spin_; }
    void SetLevelNumber(int value);
    std::string levelText() const { return std::to_string(spin_); }

    // cmdOkay: the header takes the trimmed texts (line breaks become
    // blanks), the skill and, in save mode, the level number.
    void Confirm();
    // cmdCancel, or the window closed: the header keeps what it had.
    void Cancel();
    bool confirmed() const { return confirmed_; }

private:
    LevelHeader& header_;
    InfoMode mode_;
    std::string title_, author_, hint_;
    int skill_ = 0;
    int spin_ = kMinLevel;
    bool confirmed_ = false;
};

}  // namespace sortwhirl::editor
