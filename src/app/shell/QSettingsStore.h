#pragma once
// The settings kept between runs, in the user's configuration folder
// ("Sortwhirl/Sortwhirl.ini", in the INI format Qt reads). A missing file
// reads as no settings; a garbled one is set aside and reads as no settings
// either. Something other than a plain file where the settings belong (a
// device, a FIFO, a folder) is never opened: the run starts from the
// defaults and no setting is stored. A read-only settings file is read but
// never replaced.
//
// A setting is stored by writing the whole file anew through the game's own
// atomic writer, under "Sortwhirl.ini.lock" so that two games running at
// once do not lose each other's settings. A lock held by another program is
// waited for a moment only; the setting then holds for this run and the
// store reports it as not stored. Nothing beside the file is ever removed
// but the writer's own temporary files.

#include <QString>
#include <map>
#include <set>
#include <utility>

#include "core/settings/SettingsStore.h"

namespace sortwhirl {

class QSettingsStore : public SettingsStore {
public:
    // How long a store waits for a lock another program holds, the first
    // time; once that wait was in vain, later stores do not wait again.
    static constexpr int kLockWaitMs = 1000;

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
    using Values = std::map<std::pair<QString, QString>, QString>;

    // The settings in the file; false when the file is garbled.
    bool Read(Values& values) const;
    bool Write(const Values& values) const;

    QString file_;
    bool usable_ = false;  // false when the file is no plain file
    bool lockWasHeld_ = false;
    Values values_;
    std::set<std::pair<QString, QString>> unstored_;  // set in this run, not yet in the file
};

// The text of an INI file holding the values, as Qt's INI reader reads it back.
QByteArray IniText(const std::map<std::pair<QString, QString>, QString>& values);

}  // namespace sortwhirl
