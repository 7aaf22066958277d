/*
 * Turns the settings into a LevelBrowser setup, runs the browser dialog modally, then copies the
 * browser's folder name and filter back into the settings and returns the level file name the
 * browser reports.
 */
#include "browser/BrowseLevels.h"

#include "browser/LevelBrowserDialog.h"
#include "core/browser/LevelBrowser.h"
#include "core/settings/Settings.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

std::string BrowseLevels(Settings& settings, const std::string& prefix, int levelNumber, QWidget* parent) {
    // Folder names are Windows-1252 in the settings and file-system text in
    // the browser.
    LevelBrowser::Setup setup;
    setup.folders = settings.Folders();
    setup.prefix = prefix;
    setup.gameFolderName = Cp1252ToUtf8(settings.run.gameFolderName);
    setup.levelNumber = levelNumber;
    setup.browserFilter = settings.run.browserFilter;
    // The callback holds a reference to the settings and writes each folder change through at
    // once, converted back to Windows-1252. The browser using it lives only within this function.
    setup.saveFolderSetting = [&settings](const std::string& name) {
        settings.run.gameFolderName = Utf8ToCp1252(name);
        settings.SaveFolderSetting();
    };

    LevelBrowser browser(std::move(setup));
    LevelBrowserDialog dialog(browser, parent);
    dialog.exec();
    // These are copied back however the dialog closed, taking whatever folder name and filter the
    // browser reports at the end.
    settings.run.gameFolderName = Utf8ToCp1252(browser.GameFolderName());
    settings.run.browserFilter = browser.BrowserFilter();
    return browser.LevelFileName();
}

}  // namespace sortwhirl
