#pragma once
// What sortwhirl-solve prints: the outcome as "name: value" lines on
// standard output, and a progress line on a terminal.

#include <ostream>
#include <string>

#include "core/solver/Solver.h"

namespace sortwhirl::solve {

// "result:" solved, unsolvable, state-limit, time-limit or too-complex; when
// solved "solution:", "moves:" and "steps:", otherwise "message:", "max
// states:" and "no solution within: N moves"; then "explored:", "held:",
// "seconds:" and "states/s:".
void PrintResult(std::ostream& out, const solver::Result& r);

// "explored N  held N  depth N  N states/s", for overwriting in place.
std::string ProgressLine(const solver::Progress& p);

}  // namespace sortwhirl::solve
