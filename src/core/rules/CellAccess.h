#pragma once
// The few cell operations the rules need beyond SetTile, for both boards the
// rules run on: reading and clearing a cell's under-layer code, and giving an
// occupant its container look.

#include <string>

#include "core/board/Board.h"
#include "core/rules/Grid.h"

namespace sortwhirl {

// The container code ('f', 'h', 'i') the occupant of the cell stands in, 0 for none.
inline char UnderCode(const Board& b, int row, int col) {
    const std::string& u = b.Under(row, col);
    if (u.empty()) return 0;
    auto first = u.find_first_not_of(' ');
    return first == std::string::npos ? 0 : u[first];
}
inline char UnderCode(const Grid& g, int row, int col) { return g.UnderCode(row, col); }

inline void ClearUnder(Board& b, int row, int col) { b.SetUnder(row, col, std::string()); }
inline void ClearUnder(Grid& g, int row, int col) { g.SetUnderCode(row, col, 0); }

// SetUnderLayer: the occupant stands in the container `code`.
inline void SetUnderLayer(Board& b, char code, int row, int col) { b.SetUnderLayer(std::string(1, code), row, col); }
inline void SetUnderLayer(Grid& g, char code, int row, int col) { g.SetUnderCode(row, col, code); }

// The look of an occupant that has just entered a container: the bump frame,
// and inside an elevator the elevator's ground, with Carl's glyph drawn in
// that ground colour so that only his picture shows.
inline void ShowInContainer(Board& b, char code, int item, int row, int col) {
    b.SetUnderLayer(std::string(1, code), row, col);
    if (code != code::EmptyBox && item == item::Carl)
        b.At(row, col).look.fore = b.Template(item::UpElevator).back;
}
inline void ShowInContainer(Grid& g, char code, int, int row, int col) { g.SetUnderCode(row, col, code); }

}  // namespace sortwhirl
