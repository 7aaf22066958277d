#include "core/editor/EditorHistory.h"

namespace sortwhirl::editor {

void EditorHistory::Record(const EditorSnapshot& before, const EditorSnapshot& after) {
    if (before.SameLevel(after)) return;
    undo_.push_back(before);
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<EditorSnapshot> EditorHistory::Undo(const EditorSnapshot& now) {
    if (undo_.empty()) return std::nullopt;
    EditorSnapshot back = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(now);
    return back;
}

std::optional<EditorSnapshot> EditorHistory::Redo(const EditorSnapshot& now) {
    if (redo_.empty()) return std::nullopt;
    EditorSnapshot forward = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(now);
    return forward;
}

}  // namespace sortwhirl::editor
