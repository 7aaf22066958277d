#pragma once
// The game's texts are Windows-1252 bytes with lines joined by single CR
// characters; the windows show Unicode with LF line breaks.

#include <QString>
#include <string>

namespace sortwhirl {

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

// The characters of `text` that Windows-1252 cannot hold (each once, in the
// order they come, separated by blanks); empty when all can be kept. Line
// breaks are kept.
QString UnstorableCharacters(const QString& text);
// What the user is told before such text would be changed: which
// characters, and where (e.g. "the title").
QString UnstorableMessage(const QString& characters, const QString& where);

// A button or label caption with `key` as its access key: "&" goes before
// the first occurrence of the key in the caption (the same letter in either
// case), or before the first character when the caption lacks it.
QString WithAccessKey(const QString& caption, QChar key);

}  // namespace sortwhirl
