#include "widgets/QtText.h"

#include <algorithm>

#include "core/text/Cp1252.h"

namespace sortwhirl {

QString ToQt(const std::string& cp1252) {
    QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string FromQt(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return Utf8ToCp1252(lines.toStdString());
}

QString WithAccessKey(const QString& caption, QChar key) {
    qsizetype at = caption.indexOf(key);
    if (at < 0) at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    QString marked = caption;
    marked.insert(std::max<qsizetype>(0, at), QLatin1Char('&'));
    return marked;
}

}  // namespace sortwhirl
