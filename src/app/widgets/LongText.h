#pragma once
// Texts of any length the game's files allow (a hint or a secret message of
// a megabyte, maybe a single word) shown in a text view. Qt lays out a
// paragraph as one piece, and breaking a very long word into lines costs it
// time that grows with the square of the word's length: a view is handed
// such a text in paragraphs of a bounded length, so that only the lines in
// sight are laid out, and each of them quickly.

#include <QString>

namespace sortwhirl {

// The longest paragraph a text view is given.
inline constexpr qsizetype kLongestShownParagraph = 1000;

// The text with a line break added wherever a paragraph would be longer
// than `longest`: after the last blank that keeps the piece within the
// limit (in its second half), else right at the limit. Nothing else changes:
// taking out the added breaks gives the text back.
QString WithShortParagraphs(const QString& text, qsizetype longest = kLongestShownParagraph);

// Whether a word (a run of characters without a blank or a line break) is
// longer than `longest`: a label cannot break it into lines.
bool HasLongWord(const QString& text, qsizetype longest);

// Whether WithShortParagraphs would add any break.
bool HasLongParagraph(const QString& text, qsizetype longest = kLongestShownParagraph);

}  // namespace sortwhirl
