#include "widgets/LongText.h"

#include <algorithm>

namespace sortwhirl {

bool HasLongWord(const QString& text, qsizetype longest) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = (c == QLatin1Char(' ') || c == QLatin1Char('\n')) ? 0 : run + 1;
        if (run > longest) return true;
    }
    return false;
}

bool HasLongParagraph(const QString& text, qsizetype longest) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        if (end - start > longest) return true;
        start = end + 1;
    }
    return false;
}

QString WithShortParagraphs(const QString& text, qsizetype longest) {
    if (longest < 2 || !HasLongParagraph(text, longest)) return text;
    QString out;
    out.reserve(text.size() + text.size() / (longest / 2) + 1);
    qsizetype start = 0;  // where the piece to copy next begins
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        if (end - start <= longest) {
            // The rest of this paragraph fits: copied with its line break.
            const qsizetype stop = std::min(end + 1, text.size());
            out += QStringView(text).mid(start, stop - start);
            start = stop;
            continue;
        }
        // Too long: broken after the last blank of the piece's second half,
        // or at the limit.
        qsizetype cut = start + longest;
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), cut - 1);
        if (blank >= start + longest / 2) cut = blank + 1;
        out += QStringView(text).mid(start, cut - start);
        out += QLatin1Char('\n');
        start = cut;
    }
    return out;
}

}  // namespace sortwhirl
