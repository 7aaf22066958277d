#pragma once
// The settings kept between runs, in the user's configuration folder
// (organisation and application "Sortwhirl"). A missing file reads as no
// settings; a garbled one is set aside and reads as no settings either.

#include <QString>
#include <memory>

#include "core/settings/SettingsStore.h"

class QSettings;

namespace sortwhirl {

class QSettingsStore : public SettingsStore {
public:
    // The user's settings file.
    QSettingsStore();
    // A settings file of its own (for tests).
    explicit QSettingsStore(const QString& iniFile);
    ~QSettingsStore() override;

    std::string Get(const std::string& section, const std::string& key) const override;
    bool Set(const std::string& section, const std::string& key, const std::string& value) override;

private:
    void SetAsideIfGarbled();

    std::unique_ptr<QSettings> settings_;
};

}  // namespace sortwhirl
