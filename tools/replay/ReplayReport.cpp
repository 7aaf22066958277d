/*
 * Counts what the rules make the port do during a replay, and prints the end position as labelled
 * lines. CountingPort gathers beeps and sounds while the moves run. PrintReport then reads those
 * counts together with the board and the play state.
 */
#include "ReplayReport.h"

#include "core/board/Moves.h"

namespace sortwhirl::replay {

namespace {

const char* StateName(GameState gameState) {
    switch (gameState) {
    case GameState::Lost: return "lost";
    case GameState::Completed: return "completed";
    // Any other game state reads as playing.
    default: return "playing";
    }
}

char Printable(char code) {
    // Carl and the letter have codes of their own, and every other code prints as itself.
    if (code == code::Carl) return '@';
    if (code == code::Letter) return '$';
    return code;
}

}  // namespace

void CountingPort::Play(Sound sound) {
    switch (sound) {
    case Sound::Thunk: ++thunks; break;
    case Sound::Bomb: ++bombs; break;
    case Sound::Elevator: ++elevators; break;
    case Sound::Save: break;  // the rules never save
    }
}

void PrintReport(std::ostream& out, const Board& board, const PlayState& play, const CountingPort& port) {
    out << "state: " << StateName(play.gameState) << '\n';
    out << "letters: " << play.lettersLeft << '\n';
    out << "moves: " << play.moves << '\n';
    out << "carl: " << board.carlRow << ' ' << board.carlCol << " facing " << FacingLetter(play.facing) << " carrying "
        << (play.carrying ? 'y' : 'n') << " container " << play.containerItem << '\n';
    out << "board:\n";
    // Rows and columns count from 1 up to kRows and kCols, so each board line has kCols
    // characters.
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) out << Printable(board.Code(row, col));
        out << '\n';
    }
    out << "under:\n";
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            const char u = board.Under(row, col);
            // A cell with no under-layer holds 0 and prints as '.'.
            out << (u == 0 ? '.' : u);
        }
        out << '\n';
    }
    out << "beeps: " << port.beeps << '\n';
    out << "sounds: thunk=" << port.thunks << " bomb=" << port.bombs << " elevator=" << port.elevators << '\n';
}

}  // namespace sortwhirl::replay
