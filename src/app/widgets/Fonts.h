#pragma once
// The faces the windows name, mapped to installed free fonts: Tahoma and
// Verdana to DejaVu Sans, Times New Roman to Liberation Serif, and the
// Wingdings symbols to Symbola (see Wingdings.h for the glyphs).

#include <QFont>
#include <QString>
#include <QStringList>

namespace sortwhirl {

enum class Face { Tahoma, TimesNewRoman, Verdana };

QFont TextFont(Face face, double points, bool bold = false);
// Symbola at the given size; loaded from its file when the system does
// not offer it by name.
QFont SymbolFont(double points, bool bold = false);
// The family name of the loaded symbol font ("" when none could be found).
// The first call asks the font database, which reads the system's font
// configuration: a worker thread may make it while the windows are built.
QString SymbolFamily();
// Symbola by name at the given size, without asking the font database:
// what SymbolFont gives whenever the system offers Symbola.
QFont LikelySymbolFont(double points, bool bold = false);
// The symbol font's lookup: the family when the system offers it by name,
// else the family of the first of the font files that loads, else "".
QString FindSymbolFamily(const QString& family, const QStringList& files);

}  // namespace sortwhirl
