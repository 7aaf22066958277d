#pragma once
// The game's texts are Windows-1252 bytes with lines joined by single CR
// characters; the windows show Unicode with LF line breaks.

#include <QString>
#include <string>

namespace sortwhirl {

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

}  // namespace sortwhirl
