#include "shell/QSettingsStore.h"

#include <QFile>
#include <QSettings>

#include "widgets/QtText.h"

namespace sortwhirl {

namespace {

QString KeyPath(const std::string& section, const std::string& key) {
    return ToQt(section) + QLatin1Char('/') + ToQt(key);
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sortwhirl"),
                                            QStringLiteral("Sortwhirl"))) {
    SetAsideIfGarbled();
}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {
    SetAsideIfGarbled();
}

void QSettingsStore::SetAsideIfGarbled() {
    settings_->allKeys();  // the file is read on first use
    if (settings_->status() != QSettings::FormatError) return;
    // A file that cannot be read is kept beside as ".bad"; the game starts
    // from the defaults and writes a fresh file.
    const QString file = settings_->fileName();
    settings_.reset();
    const QString aside = file + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(file, aside)) QFile::remove(file);
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QSettingsStore::~QSettingsStore() = default;

std::string QSettingsStore::Get(const std::string& section, const std::string& key) const {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.canConvert<QString>()) return std::string();
    return FromQt(value.toString());
}

bool QSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    settings_->setValue(KeyPath(section, key), ToQt(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace sortwhirl
