#include "shell/QSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <vector>

#include "core/levels/TextFile.h"
#include "widgets/QtText.h"

namespace sortwhirl {

namespace {

std::filesystem::path FsPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// Where the user's settings file of organisation and application "Sortwhirl" lives.
QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Sortwhirl/Sortwhirl.ini");
}

// A group or key name as Qt writes it: letters, digits and "-_." as they
// are, anything else as %XX or %UXXXX.
QString EscapedName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.')
            out += c;
        else if (u <= 0xFF) out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else out += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// A value in double quotes, so that commas, semicolons and blanks at its ends
// are kept; a leading "@" doubled, so that it is not taken for a typed value.
QString QuotedValue(const QString& value) {
    QString out = QStringLiteral("\"");
    if (value.startsWith(QLatin1Char('@'))) out += QLatin1Char('@');
    // After a "\x" escape a hex digit would be read as part of it: it is
    // escaped too.
    bool hexEscapeBefore = false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        const bool hexDigit = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (u == '"' || u == '\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QStringLiteral("\\n");
        } else if (u == '\r') {
            out += QStringLiteral("\\r");
        } else if (u == '\t') {
            out += QStringLiteral("\\t");
        } else if (u < 0x20 || (hexEscapeBefore && hexDigit)) {
            out += QStringLiteral("\\x%1").arg(u, 0, 16);
            hexEscapeBefore = true;
            continue;
        } else {
            out += c;
        }
        hexEscapeBefore = false;
    }
    out += QLatin1Char('"');
    return out;
}

}  // namespace

QByteArray IniText(const std::map<std::pair<QString, QString>, QString>& values) {
    QString text;
    QString group;
    bool first = true;
    for (const auto& [name, value] : values) {
        if (first || name.first != group) {
            if (!first) text += QStringLiteral("\n");
            group = name.first;
            first = false;
            text += QLatin1Char('[') + EscapedName(group) + QStringLiteral("]\n");
        }
        text += EscapedName(name.second) + QLatin1Char('=') + QuotedValue(value) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QSettingsStore::QSettingsStore() : QSettingsStore(UserSettingsFile()) {}

QSettingsStore::QSettingsStore(const QString& iniFile) : file_(iniFile) {
    // Reading a FIFO would hang the start and a device is no settings file:
    // such a thing is not even opened.
    if (IsOtherThanRegularFile(FsPath(file_))) return;
    usable_ = true;
    if (Read(values_)) return;
    // A file that cannot be read is kept beside as ".bad"; the game starts
    // from the defaults and writes a fresh file.
    values_.clear();
    const QString aside = file_ + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(file_, aside)) QFile::remove(file_);
}

QSettingsStore::~QSettingsStore() = default;

bool QSettingsStore::Read(Values& values) const {
    if (!TextFileExists(FsPath(file_))) return true;
    // Qt's own reader; the object is only read, so it neither locks nor writes.
    QSettings settings(file_, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (settings.status() == QSettings::FormatError) return false;
    for (const QString& path : keys) {
        const QVariant value = settings.value(path);
        if (!value.canConvert<QString>()) continue;  // no setting of ours
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0) values[{QStringLiteral("General"), path}] = value.toString();
        else values[{path.left(slash), path.mid(slash + 1)}] = value.toString();
    }
    return true;
}

bool QSettingsStore::Write(const Values& values) const {
    const QByteArray text = IniText(values);
    std::vector<std::string> lines;
    for (const QByteArray& line : text.split('\n')) lines.emplace_back(line.constData(), size_t(line.size()));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return WriteTextLinesAtomically(FsPath(file_), lines);
}

std::string QSettingsStore::Get(const std::string& section, const std::string& key) const {
    const auto it = values_.find({ToQt(section), ToQt(key)});
    return it == values_.end() ? std::string() : FromQt(it->second);
}

bool QSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::pair<QString, QString> name{ToQt(section), ToQt(key)};
    // Whatever happens to the file, the value holds for this run, and it is
    // stored with the next setting that can be.
    values_[name] = ToQt(value);
    unstored_.insert(name);
    // A settings file made read-only, or swapped for a device or a FIFO
    // while the game runs, is left alone.
    if (!usable_ || WriteRefusal(FsPath(file_))) return false;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;

    QLockFile lock(file_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWasHeld_ ? 0 : kLockWaitMs)) {
        lockWasHeld_ = true;
        return false;
    }
    lockWasHeld_ = false;
    // What another game stored meanwhile is kept; this run's values are
    // added to it.
    Values stored;
    if (!Read(stored)) stored.clear();
    for (const auto& changed : unstored_) stored[changed] = values_[changed];
    if (!Write(stored)) return false;
    values_ = std::move(stored);
    unstored_.clear();
    return true;
}

}  // namespace sortwhirl
