#pragma once
// The editor's undo history: what the field and the level information were
// before each command that changed them. A command is one step however many
// cells it changes (a fill, a shift, a pasted region, New, Load); the level
// information (title, author, hint, skill, number, secret message) is part
// of every step. Saving leaves the history as it is.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl::editor {

// What one step of the history puts back: the cells with Carl's place, the
// level information and the window caption that went with them.
struct EditorSnapshot {
    Board board;
    LevelHeader header;
    std::string caption;

    // The same level: the caption follows the level and is no change of its own.
    bool SameLevel(const EditorSnapshot& other) const { return board == other.board && header == other.header; }
};

class EditorHistory {
public:
    // Steps kept at most; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 200;

    // A command turned `before` into `after`: one step, unless nothing changed.
    // A new step drops what could have been redone.
    void Record(const EditorSnapshot& before, const EditorSnapshot& after);
    // The state to go back to from `now`, which becomes redoable; nothing
    // when there is no step to undo.
    std::optional<EditorSnapshot> Undo(const EditorSnapshot& now);
    // The state to go forward to from `now`; nothing when there is none.
    std::optional<EditorSnapshot> Redo(const EditorSnapshot& now);

    std::size_t UndoSteps() const { return undo_.size(); }
    std::size_t RedoSteps() const { return redo_.size(); }

private:
    // Takes the newest state of `from` and keeps `now` in `to` in its place.
    static std::optional<EditorSnapshot> Step(std::deque<EditorSnapshot>& from, std::deque<EditorSnapshot>& to,
                                              const EditorSnapshot& now);

    std::deque<EditorSnapshot> undo_;
    std::deque<EditorSnapshot> redo_;
};

}  // namespace sortwhirl::editor
