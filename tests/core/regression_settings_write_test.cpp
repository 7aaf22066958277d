// A setting that cannot be stored (read-only or full settings folder) is
// reported in a message box, and the run goes on with the value it has.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/levels_temp_folder.h"
#include "core/settings/Settings.h"
#include "support/FakePort.h"

namespace sortwhirl {
namespace {

using testing::FakePort;
using testing::TempFolder;

// A store that reads but can no longer write.
class ReadOnlyStore : public MemorySettingsStore {
public:
    bool Set(const std::string&, const std::string&, const std::string&) override { return false; }
};

TEST(SettingsWriteFailure, IsReportedAndTheRunGoesOn) {
    TempFolder program;
    std::filesystem::create_directories(program / "GamePack01");
    ReadOnlyStore store;
    FakePort port;
    Settings settings(store, port, GameFolders{program.path(), {}});
    settings.windowMode = WindowMode::Game;

    settings.LoadSettings();  // no folder stored yet: the default is saved
    EXPECT_EQ(settings.run.gameFolderName, "GamePack01");
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, kSettingsNotSaved);
    EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::OkInformation);
    EXPECT_TRUE(port.inputBoxes.empty()) << "the folder exists, so nothing is asked";

    // Said once in a run: every later failure goes by without a word.
    EXPECT_FALSE(settings.SaveSettingValue("Zephlet", "LastCompleted", "12"));
    EXPECT_FALSE(settings.SaveSettingValue("Zephlet", "GameFolder", "Other"));
    settings.LoadSettings();
    EXPECT_EQ(port.messageBoxes.size(), 1u);
}

TEST(SettingsWriteFailure, AStoredValueShowsNoMessage) {
    MemorySettingsStore store;
    FakePort port;
    Settings settings(store, port, GameFolders{"/nowhere", {}});
    EXPECT_TRUE(settings.SaveSettingValue("Zephlet", "LastCompleted", "12"));
    EXPECT_TRUE(port.messageBoxes.empty());
    EXPECT_EQ(store.Get("Zephlet", "LastCompleted"), "12");
}

}  // namespace
}  // namespace sortwhirl
