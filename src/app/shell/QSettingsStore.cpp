#include "shell/QSettingsStore.h"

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
                                            QStringLiteral("Sortwhirl"))) {}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QSettingsStore::~QSettingsStore() = default;

std::string QSettingsStore::Get(const std::string& section, const std::string& key) const {
    // A garbled file gives the defaults rather than half-read values.
    if (settings_->status() == QSettings::FormatError) return std::string();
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
