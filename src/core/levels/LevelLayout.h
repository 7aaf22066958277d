#pragma once
// The lines of a level file (a saved game uses the same layout):
//   1  "QUARL:" + skill digit + title
//   2  "n" (not used)
//   3  under-layer string: 300 of " ", "f", "h", "i"
//   4  tile string: 300 tile codes
//   5  state line: "n" for a level, the player's state for a saved game
//   6  author
//   7  hint
//   8  scrambled secret message
// The demonstration level goes on with its keystrokes (9), the number of its
// messages (10) and the messages themselves (11 onward).

#include <string>

namespace sortwhirl {

inline const std::string kHeadingTag = "QUARL:";
constexpr std::size_t kLevelFileLines = 8;

// Line 1 from its seventh character: the skill digit followed by the title.
std::string HeadingOfFirstLine(const std::string& line1);
// The skill of a heading: its first character when that is a digit 0..3,
// otherwise 0 (Beginner).
int SkillOfHeading(const std::string& heading);
// The title of a heading: everything after the skill digit.
std::string TitleOfHeading(const std::string& heading);
// Line 1 as written: the tag, the skill digit and the title (on one line).
// A skill outside 0..3 is written as 0, the way it would be read.
std::string FirstLine(int skill, const std::string& title);

// A tile string the board can draw: exactly 300 tile codes.
bool IsTileString(const std::string& line);
// An under-layer string: exactly 300 of " " and the container codes ("f", "h", "i").
bool IsUnderLayerString(const std::string& line);

// A text made fit for one line of the file: CR, LF and NUL become blanks.
std::string OneLine(const std::string& text);

}  // namespace sortwhirl
