/*
 * Turns a solver result into the tool's "name: value" lines and builds the one-line progress text.
 * PrintResult chooses the solved lines or the failure lines from the outcome, with OutcomeText
 * supplying the failure message. It then prints the counts and timing in every case.
 */
#include "SolveReport.h"

#include <cstdio>

namespace sortwhirl::solve {

namespace {

// Solved maps to an empty text because PrintResult prints a message only for the other outcomes.
const char* OutcomeText(solver::Outcome o) {
    switch (o) {
    case solver::Outcome::Solved: return "";
    case solver::Outcome::NoSolution: return "no solution: every reachable position was tried";
    case solver::Outcome::StateLimit: return "no solution found within the state limit";
    case solver::Outcome::TimeLimit: return "no solution found within the time limit";
    case solver::Outcome::Unencodable: return "no solution found: a position did not fit the solver's layout";
    case solver::Outcome::Cancelled: return "the search was stopped";
    }
    // Reached only for a value outside the listed outcomes.
    return "";
}

}  // namespace

void PrintResult(std::ostream& out, const solver::Result& r) {
    out << "result: " << solver::OutcomeName(r.outcome) << '\n';
    if (r.outcome == solver::Outcome::Solved) {
        out << "solution: " << r.letters << '\n';
        out << "moves: " << r.moves << '\n';
        out << "steps: " << r.steps << '\n';
    } else {
        out << "message: " << OutcomeText(r.outcome) << '\n';
        out << "max states: " << r.maxStates << '\n';
        // Every round before this one was explored in full.
        out << "no solution within: " << r.progress.depth << " moves\n";
    }
    // Formatting with %.3f gives exactly three decimals whatever state the stream is in, so 1.5
    // prints as "1.500".
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", r.progress.seconds);
    out << "explored: " << r.progress.explored << '\n';
    out << "held: " << r.progress.held << '\n';
    out << "seconds: " << seconds << '\n';
    // The cast drops the fraction, so a rate of 2500.9 prints as 2500.
    out << "states/s: " << static_cast<std::uint64_t>(r.StatesPerSecond()) << '\n';
}

std::string ProgressLine(const solver::Progress& p) {
    // A rate of 0 stands in while no time has passed, which avoids dividing by zero. For example,
    // 5000 explored over 2.0 seconds gives 2500.
    const double rate = p.seconds > 0 ? double(p.explored) / p.seconds : 0;
    char line[160];
    // The counts are cast so they match %llu. A longer line is cut at the buffer's 160 bytes.
    std::snprintf(line, sizeof line, "explored %llu  held %llu  depth %d  %.0f states/s",
                  static_cast<unsigned long long>(p.explored), static_cast<unsigned long long>(p.held), p.depth, rate);
    return line;
}

}  // namespace sortwhirl::solve
