#pragma once
// The settings kept between runs, in the user's configuration folder
// (organisation and application "Sortwhirl"). A missing file reads as no
// settings; a garbled one is set aside and reads as no settings either.
// Something other than a plain file where the settings belong (a device, a
// FIFO, a folder) is never opened: the run starts from the defaults and no
// setting is stored. A read-only settings file is read but never replaced.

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

    // The settings file read and written.
    QString FileName() const { return file_; }

private:
    void SetAsideIfGarbled();

    QString file_;
    std::unique_ptr<QSettings> settings_;  // none when the file is no plain file
};

}  // namespace sortwhirl
