/*
 * Holds two stacks of whole-level snapshots: Record pushes the state from before a command onto
 * undo_, and Undo and Redo trade the caller's current state for the newest entry of one stack,
 * keeping it on the other.
 */
#include "core/editor/EditorHistory.h"

namespace sortwhirl::editor {

void EditorHistory::Record(const EditorSnapshot& before, const EditorSnapshot& after) {
    if (before.SameLevel(after)) return;
    undo_.push_back(before);
    // A 201st step drops the oldest one.
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<EditorSnapshot> EditorHistory::Undo(const EditorSnapshot& now) { return Step(undo_, redo_, now); }

std::optional<EditorSnapshot> EditorHistory::Redo(const EditorSnapshot& now) { return Step(redo_, undo_, now); }

std::optional<EditorSnapshot> EditorHistory::Step(std::deque<EditorSnapshot>& from, std::deque<EditorSnapshot>& to,
                                                  const EditorSnapshot& now) {
    if (from.empty()) return std::nullopt;
    EditorSnapshot state = std::move(from.back());
    from.pop_back();
    to.push_back(now);
    return state;
}

}  // namespace sortwhirl::editor
