#pragma once
// The game's texts are Windows-1252 bytes with lines joined by single CR
// characters; the windows show Unicode with LF line breaks.

#include <QString>
#include <string>

namespace sortwhirl {

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

// A button or label caption with `key` as its access key: "&" goes before
// the first occurrence of the key in the caption (the same letter in either
// case), or before the first character when the caption lacks it.
QString WithAccessKey(const QString& caption, QChar key);

}  // namespace sortwhirl
