#pragma once
// The level folder as the editor sees it: which level files exist, where
// they lie, reading one as a value and writing one from a value.

#include <string>

#include "core/levels/LevelFile.h"

namespace sortwhirl::editor {

class LevelStore {
public:
    virtual ~LevelStore() = default;

    // Whether a level file numbered `number` is in the level folder (the
    // player's or the shipped copy of it).
    virtual bool Exists(int number) const = 0;
    // The level file numbered `number` as the user is shown it where it is
    // written (its full path, Windows-1252).
    virtual std::string ShownPath(int number) const = 0;
    // The level file numbered `number` that a save would replace, as the
    // user is shown it: the player's own, or the one the game ships with.
    virtual std::string ShownExistingPath(int number) const { return ShownPath(number); }
    // Whether the level file numbered `number` is one the game comes with,
    // and the player has no copy of their own of it yet.
    virtual bool ShippedOnly(int /*number*/) const { return false; }
    // The content of `fileName` in the level folder, or why it cannot be used.
    virtual FileResult<LevelContent> Read(const std::string& fileName) = 0;
    // Writes the level file numbered `number`, replacing any earlier one as a
    // whole; false when it could not be written (an earlier file is then
    // unchanged).
    virtual bool Write(int number, const LevelContent& content) = 0;
};

}  // namespace sortwhirl::editor
