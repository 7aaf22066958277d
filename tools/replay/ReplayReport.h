#pragma once
// What sortwhirl-replay counts while the moves run, and how it prints the
// outcome.

#include <ostream>
#include <string>

#include "core/board/Board.h"
#include "core/port/NullPort.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::replay {

// A silent port that counts beeps and the three sounds of the rules.
class CountingPort : public NullPort {
public:
    int beeps = 0, thunks = 0, bombs = 0, elevators = 0;

    void Beep() override { ++beeps; }
    void Play(Sound sound) override;
};

// state, letters, moves, Carl, the board ("@" Carl, "$" letter), the
// under-layers ("." none), beeps and sounds.
void PrintReport(std::ostream& out, const Board& board, const PlayState& play, const CountingPort& port);

}  // namespace sortwhirl::replay
