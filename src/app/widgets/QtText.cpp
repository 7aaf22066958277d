/*
 * Converts between the game's Windows-1252 byte strings, whose lines end in CR, and Qt's Unicode
 * strings with LF line breaks. It also finds characters Windows-1252 cannot hold and builds the
 * message about them and captions with an access key.
 */
#include "widgets/QtText.h"

#include <QStringList>
#include <algorithm>

#include "core/text/Cp1252.h"

namespace sortwhirl {

QString ToQt(const std::string& cp1252) {
    QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
    // CR LF is replaced before a lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string FromQt(const QString& text) {
    QString lines = text;
    // The reverse runs in the same order, so both CR LF and a lone LF become one CR.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return Utf8ToCp1252(lines.toStdString());
}

QString UnstorableCharacters(const QString& text) {
    QList<char32_t> found;
    // toUcs4 yields a character outside the Basic Multilingual Plane as one code point rather than
    // two surrogate halves. The contains check keeps each character once, at its first place.
    for (const char32_t cp : text.toUcs4())
        if (cp != U'\n' && cp != U'\r' && UnicodeToCp1252(cp) < 0 && !found.contains(cp)) found.append(cp);
    QStringList shown;
    for (const char32_t cp : found) shown.append(QString::fromUcs4(&cp, 1));
    return shown.join(QLatin1Char(' '));
}

QString UnstorableMessage(const QString& characters, const QString& where) {
    return QStringLiteral(
               "These characters in %1 cannot be kept in a level file: %2\n"
               "Please change them; nothing has been changed yet.")
        .arg(where, characters);
}

QString WithAccessKey(const QString& caption, QChar key) {
    qsizetype at = caption.indexOf(key);
    if (at < 0) at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    QString marked = caption;
    // A key that is absent leaves `at` at -1, and max moves it to 0. WithAccessKey("Quit", 'x')
    // gives "&Quit", and ("Exit", 'X') gives "E&xit" through the case-insensitive search.
    marked.insert(std::max<qsizetype>(0, at), QLatin1Char('&'));
    return marked;
}

}  // namespace sortwhirl
