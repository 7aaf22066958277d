#include "core/settings/Settings.h"

#include <utility>

#include "core/levels/LevelHeader.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Upper case of one Windows-1252 character.
char UpperChar(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    switch (b) {
    case 0x9A: return '\x8A';  // s caron
    case 0x9C: return '\x8C';  // oe
    case 0x9E: return '\x8E';  // z caron
    case 0xFF: return '\x9F';  // y diaeresis
    default: return c;
    }
}

}  // namespace

std::string Trim(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string UpperCase(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = UpperChar(c);
    return upper;
}

Settings::Settings(SettingsStore& store, Port& port, GameFolders folders)
    : store_(store), port_(port), folders_(std::move(folders)) {}

void Settings::LoadSettings() {
    run = RunSettings{};
    run.gameFolderName = Trim(GetSettingValue(kSettingsSection, FolderSettingKey()));
    std::string key = GetSettingUpper("PDKeystroke");
    if (key.size() == 1) run.pickDropChar = key;
    run.rememberedLevel = Trim(GetSettingValue(kSettingsSection, "LastCompleted"));
    if (!CheckLevelFolder()) AskForGameFolder();
    InitSkillNames();
}

std::string Settings::GetSettingValue(const std::string& section, const std::string& key) const {
    return store_.Get(section, key);
}

bool Settings::SaveSettingValue(const std::string& section, const std::string& key, const std::string& value) {
    if (store_.Set(section, key, value)) return true;
    // A read-only or full settings folder: the run goes on with the value,
    // and the player knows it will not be remembered. Once is enough: the
    // browser's folder box stores the folder at every keystroke.
    if (notSavedTold_) return false;
    notSavedTold_ = true;
    port_.MessageBox(kSettingsNotSaved, BoxStyle::OkInformation, kGameTitle);
    return false;
}

std::string Settings::GetSettingUpper(const std::string& key) const {
    return UpperCase(Trim(GetSettingValue(kSettingsSection, key)));
}

std::string Settings::FolderSettingKey() const {
    return windowMode == WindowMode::Editor ? "EditFolder" : "GameFolder";
}

void Settings::SaveFolderSetting() { SaveSettingValue(kSettingsSection, FolderSettingKey(), run.gameFolderName); }

bool Settings::CheckLevelFolder() {
    if (run.gameFolderName.empty()) {
        run.gameFolderName = kDefaultGameFolder;
        SaveFolderSetting();
    }
    return SubFolderExists(run.gameFolderName);
}

void Settings::AskForGameFolder() {
    for (;;) {
        std::string answer = port_.InputBox(FolderPrompt(), kGameTitle, run.gameFolderName);
        if (answer.empty()) return;
        std::string name = Trim(answer);
        if (SubFolderExists(name)) {
            run.gameFolderName = name;
            SaveFolderSetting();
            return;
        }
        port_.MessageBox("Specified Folder does not exist.", BoxStyle::OkInformation, kGameTitle);
    }
}

void Settings::InitSkillNames() {
    for (int i = 0; i < kSkillCount; ++i) run.skillNames[i] = SkillName(i);
    run.browserFilter = kNoFilterRemembered;
}

std::string Settings::GameFolder() const { return Cp1252ToUtf8(run.gameFolderName); }

bool Settings::SubFolderExists(const std::string& name) const {
    // Only a plain folder name is accepted: a path that climbs out of the
    // game's folders or reaches elsewhere counts as no folder at all.
    return folders_.FolderExists(Cp1252ToUtf8(name));
}

std::string Settings::FolderPrompt() const {
    std::string folder = folders_.shipped.string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return "Game folder is: " + Utf8ToCp1252(folder) +
           "\r\rEnter name of the subfolder containing game levels:\re.g.  GamePack01";
}

}  // namespace sortwhirl
