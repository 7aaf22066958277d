#pragma once
// The plain message boxes of the game and the editor (and the hint box):
// a title, a text, and OK or Yes/No with the icon of the style. A text that
// would make the box taller or wider than the screen (a hint of a hundred
// pages, say) is shown in a box of bounded size whose text scrolls, so that
// its buttons stay on the screen; everything shorter gets the platform's
// ordinary message box.

#include <QString>

#include "core/port/Port.h"

class QRect;
class QWidget;

namespace sortwhirl {

// Shows the box modally in the given style (core/port/Port.h); answers Ok,
// or Yes or No for a Yes/No style. Yes is the default button; Escape or the
// frame answer No.
Answer ShowMessageBox(QWidget* parent, const QString& text, BoxStyle style, const QString& title);

// Whether the text needs the scrolling box on a screen with this available
// area (in the application's font).
bool MessageNeedsScrolling(const QString& text, const QRect& available);

}  // namespace sortwhirl
