#pragma once
// A scripted stand-in for the game window's dialogs: the levels the player
// chooses in the browser are queued in advance, every opening is recorded.

#include <deque>
#include <string>
#include <vector>

#include "core/game/GameDialogs.h"
#include "core/settings/Settings.h"

namespace sortwhirl::testing {

class FakeGameDialogs : public GameDialogs {
public:
    std::deque<std::string> browseAnswers;  // default "": nothing chosen

    // What each browser was opened on.
    struct Browse {
        std::string gameFolder;  // the settings' game folder then
        std::string prefix;
        int levelNumber;
    };
    std::vector<Browse> browses;

    std::string BrowseForLevel(Settings& settings, const std::string& prefix, int levelNumber) override {
        browses.push_back({settings.run.gameFolderName, prefix, levelNumber});
        if (browseAnswers.empty()) return "";
        std::string a = browseAnswers.front();
        browseAnswers.pop_front();
        return a;
    }
};

}  // namespace sortwhirl::testing
