/*
 * Chooses the windows' fonts. Each text face is mapped to a freely available look-alike and sized
 * in pixels from a point size. The symbol family is either an installed one or found once by
 * loading known Symbola files, and is then kept for the rest of the run.
 */
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

// Tried in this order; the first file that gives a family wins.
const char* const kSymbolFiles[] = {
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola.ttf",
    "/usr/share/fonts/truetype/symbola/Symbola.ttf",
    "/usr/share/fonts/TTF/Symbola.ttf",
};

const char* const kSymbolFamily = "Symbola";

QString LoadSymbolFamily() {
    QStringList files;
    for (const char* file : kSymbolFiles) files << QString::fromLatin1(file);
    return FindSymbolFamily(QString::fromLatin1(kSymbolFamily), files);
}

QFont SizedFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // The size is set in pixels, converted by PointPixels, rather than as a point size.
    font.setPixelSize(PointPixels(points));
    font.setBold(bold);
    return font;
}

}  // namespace

QString FindSymbolFamily(const QString& family, const QStringList& files) {
    // When the family is already installed, no file is loaded.
    if (QFontDatabase::families().contains(family)) return family;
    for (const QString& file : files) {
        int id = QFontDatabase::addApplicationFont(file);
        // A missing or unreadable file gives a negative id and is skipped.
        if (id < 0) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) return families.first();
    }
    // An empty name means no symbol font was found.
    return QString();
}

QString SymbolFamily() {
    // The function-local static runs the search only on the first call; C++ makes that one-time
    // initialisation thread-safe.
    static const QString family = LoadSymbolFamily();
    return family;
}

QFont TextFont(Face face, double points, bool bold) {
    switch (face) {
    case Face::TimesNewRoman: return SizedFont(QStringLiteral("Liberation Serif"), points, bold);
    case Face::Tahoma: {
        // Tahoma is narrower than Verdana: the condensed cut of DejaVu is closest.
        QFont font = SizedFont(QStringLiteral("DejaVu Sans"), points, bold);
        font.setStretch(QFont::SemiCondensed);
        return font;
    }
    case Face::Verdana: return SizedFont(QStringLiteral("DejaVu Sans"), points, bold);
    }
    // Reached only for a Face value not listed in the switch.
    return SizedFont(QStringLiteral("DejaVu Sans"), points, bold);
}

QFont SymbolFont(double points, bool bold) { return SizedFont(SymbolFamily(), points, bold); }

// This names Symbola without running the search, so no font file is loaded.
QFont LikelySymbolFont(double points, bool bold) { return SizedFont(QString::fromLatin1(kSymbolFamily), points, bold); }

}  // namespace sortwhirl
