#pragma once
// Scripted stand-ins for the editor's dialogs and level folder, and a
// fixture that opens the editor on them.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/editor/LevelEditor.h"
#include "support/FakePort.h"

namespace sortwhirl::editor::testing {

class FakeDialogs : public EditorDialogs {
public:
    std::deque<std::string> browseAnswers;  // default "": nothing chosen
    // What the user does in each information dialog, in order; when none is
    // left the dialog is closed by its frame.
    std::deque<std::function<void(LevelInfoDialog&)>> infoScripts;

    int browses = 0;
    struct Shown {
        InfoMode mode;
        int number;
        std::string levelText;
    };
    std::vector<Shown> infoDialogs;

    std::string BrowseForLevel() override {
        ++browses;
        if (browseAnswers.empty()) return "";
        std::string a = browseAnswers.front();
        browseAnswers.pop_front();
        return a;
    }
    void ShowLevelInfo(LevelInfoDialog& dialog) override {
        infoDialogs.push_back({dialog.mode(), dialog.levelNumber(), dialog.levelText()});
        if (infoScripts.empty()) return;
        auto script = infoScripts.front();
        infoScripts.pop_front();
        script(dialog);
    }
};

// A level header with the fields the editor shows.
inline LevelHeader Header(int number, int skill, std::string title, std::string author, std::string hint,
                          std::string secret) {
    LevelHeader h;
    h.LevelNumber = number;
    h.LevelSkill = skill;
    h.LevelTitle = std::move(title);
    h.LevelAuthor = std::move(author);
    h.LevelHint = std::move(hint);
    h.SecretMessage = std::move(secret);
    return h;
}

inline void PressConfirm(LevelInfoDialog& d) { d.Confirm(); }
inline void PressCancel(LevelInfoDialog& d) { d.Cancel(); }

class FakeLevelStore : public LevelStore {
public:
    struct Level {
        std::string tiles, under;
        LevelHeader header;
    };
    std::set<int> existing;              // level numbers with a file
    std::map<std::string, Level> files;  // what Read finds, by file name
    bool writeSucceeds = true;

    struct Written {
        int number;
        std::string tiles, under;
        LevelContent content;
    };
    std::vector<Written> writes;  // every call of Write
    std::vector<std::string> reads;

    bool Exists(int number) const override { return existing.count(number) > 0; }
    std::string ShownPath(int number) const override { return "/levels/Duze" + std::to_string(number) + ".lev"; }
    FileResult<LevelContent> Read(const std::string& fileName) override {
        reads.push_back(fileName);
        auto it = files.find(fileName);
        if (it == files.end()) return FileError::Missing;
        const LevelHeader& h = it->second.header;
        LevelContent c;
        c.skill = h.LevelSkill;
        c.title = h.LevelTitle;
        c.author = h.LevelAuthor;
        c.hint = h.LevelHint;
        c.secret = h.SecretMessage;
        c.tiles = it->second.tiles;
        c.under = it->second.under;
        return c;
    }
    bool Write(int number, const LevelContent& content) override {
        writes.push_back({number, content.tiles, content.under, content});
        if (writeSucceeds) existing.insert(number);
        return writeSucceeds;
    }
};

// Centre of a cell, in points from the field's top left corner.
inline double CellX(int col) { return (col - 1) * kCellPoints + kCellPoints / 2; }
inline double CellY(int row) { return (row - 1) * kCellPoints + kCellPoints / 2; }

struct EditorFixture {
    Board board;
    LevelHeader header;
    PlacementAnchor anchor;
    sortwhirl::testing::FakePort port;
    FakeDialogs dialogs;
    FakeLevelStore store;
    LevelEditor editor{board, header, anchor, port, dialogs, store};

    FieldPlacer& placer() { return editor.placer(); }
    FieldOperations& field() { return editor.field(); }
    EditorCommands& commands() { return editor.commands(); }

    void Press(int row, int col, int shiftState = 0) { placer().Press(CellX(col), CellY(row), shiftState); }
    void Lay(int item, int row, int col, int shiftState = 0) {
        placer().SelectItem(item);
        Press(row, col, shiftState);
    }
    int Count(char code) const {
        int n = 0;
        for (char c : board.TileString()) n += c == code;
        return n;
    }
};

}  // namespace sortwhirl::editor::testing
