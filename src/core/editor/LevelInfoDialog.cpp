/*
 * Holds the level information dialog's edits apart from the header until Confirm copies them in.
 * Title and author are cut to kMaxTextLength on every set, and texts are reduced to one line and
 * trimmed only on confirm. An invalid skill becomes 0 and the level number stays within 1..9999.
 * Only the constructor's numbering of an unnumbered level touches the header before Confirm.
 */
#include "core/editor/LevelInfoDialog.h"

#include <algorithm>

#include "core/levels/LevelLayout.h"

namespace sortwhirl::editor {

namespace {

// The level file holds each text on one line: line breaks become blanks,
// and blanks around the text are dropped.
std::string Trimmed(const std::string& typed) {
    std::string text = OneLine(typed);
    // "  My level  " becomes "My level"; a text of blanks alone becomes empty.
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string Limited(std::string text) {
    if (text.size() > LevelInfoDialog::kMaxTextLength) text.resize(LevelInfoDialog::kMaxTextLength);
    return text;
}

bool IsSkill(int index) { return index >= 0 && index < kSkillCount; }

}  // namespace

int LastLevelNumber(const LevelStore& store) {
    // Files 1, 2, 3 and 5 give 3: the count stops at the first gap.
    int n = 0;
    while (n < LevelInfoDialog::kMaxLevel && store.Exists(n + 1)) ++n;
    return n;
}

LevelInfoDialog::LevelInfoDialog(LevelHeader& header, InfoMode mode, const LevelStore& store)
    : header_(header),
      mode_(mode),
      title_(Limited(header.LevelTitle)),
      author_(Limited(header.LevelAuthor)),
      hint_(header.LevelHint),
      skill_(IsSkill(header.LevelSkill) ? header.LevelSkill : 0) {
    // A number below 1 counts as none. With levels 1..9999 present, min keeps the new number at
    // 9999.
    if (header_.LevelNumber < kMinLevel) header_.LevelNumber = std::min(LastLevelNumber(store) + 1, kMaxLevel);
    spin_ = std::clamp(header_.LevelNumber, kMinLevel, kMaxLevel);
}

void LevelInfoDialog::SetTitle(std::string text) { title_ = Limited(std::move(text)); }
void LevelInfoDialog::SetAuthor(std::string text) { author_ = Limited(std::move(text)); }
void LevelInfoDialog::SetHint(std::string text) { hint_ = std::move(text); }

void LevelInfoDialog::SetSkill(int index) {
    if (IsSkill(index)) skill_ = index;
}

void LevelInfoDialog::SetLevelNumber(int value) { spin_ = std::clamp(value, kMinLevel, kMaxLevel); }

void LevelInfoDialog::Confirm() {
    confirmed_ = true;
    header_.LevelTitle = Trimmed(title_);
    header_.LevelAuthor = Trimmed(author_);
    header_.LevelHint = Trimmed(hint_);
    header_.LevelSkill = skill_;
    // In information mode the spin value is discarded and the header keeps its number.
    if (saveMode()) header_.LevelNumber = spin_;
}

void LevelInfoDialog::Cancel() { confirmed_ = false; }

}  // namespace sortwhirl::editor
