#include "shell/QSettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>

#include "core/levels/TextFile.h"
#include "widgets/QtText.h"

namespace sortwhirl {

namespace {

QString KeyPath(const std::string& section, const std::string& key) {
    return ToQt(section) + QLatin1Char('/') + ToQt(key);
}

std::filesystem::path FsPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// Where QSettings keeps the user's file of organisation and application "Sortwhirl".
QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Sortwhirl/Sortwhirl.ini");
}

}  // namespace

QSettingsStore::QSettingsStore() : file_(UserSettingsFile()) {
    // Reading a FIFO would hang the start and a device is no settings file:
    // such a thing is not even opened.
    if (IsOtherThanRegularFile(FsPath(file_))) return;
    settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sortwhirl"),
                                            QStringLiteral("Sortwhirl"));
    SetAsideIfGarbled();
}

QSettingsStore::QSettingsStore(const QString& iniFile) : file_(iniFile) {
    if (IsOtherThanRegularFile(FsPath(file_))) return;
    settings_ = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    SetAsideIfGarbled();
}

void QSettingsStore::SetAsideIfGarbled() {
    settings_->allKeys();  // the file is read on first use
    if (settings_->status() != QSettings::FormatError) return;
    // A file that cannot be read is kept beside as ".bad"; the game starts
    // from the defaults and writes a fresh file.
    settings_.reset();
    const QString aside = file_ + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(file_, aside)) QFile::remove(file_);
    settings_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
}

QSettingsStore::~QSettingsStore() = default;

std::string QSettingsStore::Get(const std::string& section, const std::string& key) const {
    if (!settings_) return std::string();
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.canConvert<QString>()) return std::string();
    return FromQt(value.toString());
}

bool QSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::filesystem::path file = FsPath(file_);
    // A settings file made read-only, or swapped for a device or a FIFO
    // while the game runs, is left alone; the value holds for this run.
    if (!settings_ || WriteRefusal(file)) return false;
    // Temporary files of writes killed part-way are cleared away.
    RemoveStaleSaveFileLeftovers(file);
    settings_->setValue(KeyPath(section, key), ToQt(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace sortwhirl
