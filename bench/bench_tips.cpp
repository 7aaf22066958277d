// How long a player waits for T: a tip asked at the start of every shipped
// level and at 20 positions per level reached by random legal keys from the
// start (a fixed seed; positions that are lost or completed are walked
// again). Each tip goes the game's way: the rest of the level's stored
// solution when the position lies on it, else a search within the game's
// limits. Prints one line per level, then the processor time of the tips
// (median, 95th percentile, maximum) and how many found no answer:
//
//   tips: N asked, U unanswered, median X s, p95 Y s, max Z s
//
// build/bench/bench_tips [--plain] [--verbose] [GAME_FOLDER [POSITIONS_PER_LEVEL [NAME_PART]]]
//
// --verbose prints every tip, with the keys that led to its position (to
// repeat it: sortwhirl-solve LEVEL_FILE --keys KEYS); NAME_PART keeps only
// the levels whose file name holds it (each level's positions come from a
// seed of its own).
//
// --plain asks as the game did before it guided its search and looked at the
// stored solution: a breadth-first search for every tip.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/game/Tip.h"
#include "core/levels/LevelFile.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/Solver.h"
#include "core/solver/StartPosition.h"

namespace {

using namespace sortwhirl;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Asked {
    double seconds = 0;
    bool answered = false;
    bool stored = false;
    solver::Outcome outcome = solver::Outcome::Solved;
    std::uint64_t explored = 0;
};

// One tip from the position, timed.
bool plain = false;
bool verbose = false;

Asked AskTip(const Board& level, const std::string& solution, const Board& board, const PlayState& play) {
    Asked a;
    const double began = CpuSeconds();
    if (auto way = plain ? std::nullopt : StoredWayFrom(level, solution, TipPosition(board, play));
        way && !way->empty()) {
        a.stored = a.answered = true;
    } else {
        // The game's memory budget; no clock: the time limit of the game is
        // counted in processor time below, so that a busy machine does not
        // count against the solver.
        const solver::Limits limits{0, 0, solver::kTipLimits.memoryBudget, solver::kTipLimits.fewestSteps};
        const auto search = plain ? solver::SolveBreadthFirst : solver::Solve;
        const solver::Result r = search(board, play, limits, {}, {});
        a.answered = r.outcome == solver::Outcome::Solved || r.outcome == solver::Outcome::NoSolution;
        a.outcome = r.outcome;
        a.explored = r.progress.explored;
    }
    a.seconds = CpuSeconds() - began;
    if (a.seconds > solver::kInteractiveLimits.timeLimit) a.answered = false;
    return a;
}

// A position some random legal keys away from the start, still playing;
// `keys` gets the keys that led there (for sortwhirl-solve --keys).
solver::StartPosition RandomPosition(const solver::StartPosition& start, std::mt19937& random, std::string& keys) {
    const char letters[4] = {'e', 'w', 'n', 'x'};
    for (;;) {
        solver::StartPosition at = start;
        Effects silent;
        MoveCycle cycle(at.board, at.play, silent);
        keys.clear();
        const int count = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < count && at.play.gameState == GameState::Playing;) {
            const Board before = at.board;
            const Facing facing = at.play.facing;
            const char letter = letters[random() % 4];
            cycle.PlayLetter(letter);
            if (!(at.board == before) || at.play.facing != facing) {  // a key that changed nothing is no key
                ++k;
                keys += letter;
            }
        }
        if (at.play.gameState == GameState::Playing) {
            at.play.moves = 0;
            return at;
        }
    }
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    for (; argc > 1 && argv[1][0] == '-'; --argc, ++argv) {
        plain = plain || std::string(argv[1]) == "--plain";
        verbose = verbose || std::string(argv[1]) == "--verbose";
    }
    const std::string only = argc > 3 ? argv[3] : "";
    const std::filesystem::path folder = argc > 1 ? argv[1] : SORTWHIRL_BIN_DIR "/GamePack01";
    const int perLevel = argc > 2 ? std::max(0, std::atoi(argv[2])) : 20;
    std::vector<std::filesystem::path> levels;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".lev" && entry.path().filename().string().find(only) != std::string::npos)
            levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());

    std::vector<double> seconds;
    int unanswered = 0;
    for (const auto& file : levels) {
        Board level;
        LevelHeader header;
        if (!ReadLevelFile(file, header, level)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        const auto recording = ReadRecordingFile(file.parent_path() / "solutions" / file.stem().concat(".rec"));
        const std::string solution = recording ? recording->keys : std::string();
        const solver::StartPosition start = solver::StartLevelOf(level);
        // Each level's positions from a seed of its own name: the same with or without the others.
        std::uint32_t seed = 2166136261u;
        for (const char c : file.filename().string()) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
        std::mt19937 random(seed);
        double worst = 0, sum = 0;
        int stored = 0;
        for (int i = 0; i <= perLevel; ++i) {
            std::string keys;
            const solver::StartPosition at = i == 0 ? start : RandomPosition(start, random, keys);
            const Asked a = AskTip(level, solution, at.board, at.play);
            if (verbose)
                std::printf("  %s %d: %s, %llu explored, %.3f s%s, keys '%s'\n", file.filename().c_str(), i,
                            a.stored ? "stored" : solver::OutcomeName(a.outcome),
                            static_cast<unsigned long long>(a.explored), a.seconds, a.answered ? "" : " UNANSWERED",
                            keys.c_str());
            seconds.push_back(a.seconds);
            unanswered += a.answered ? 0 : 1;
            stored += a.stored ? 1 : 0;
            worst = std::max(worst, a.seconds);
            sum += a.seconds;
        }
        std::printf("%s: %d tips, %d from the stored solution, mean %.3f s, max %.3f s\n", file.filename().c_str(),
                    perLevel + 1, stored, sum / (perLevel + 1), worst);
        std::fflush(stdout);
    }
    if (seconds.empty()) return 2;
    std::printf("tips: %zu asked, %d unanswered, median %.3f s, p95 %.3f s, max %.3f s\n", seconds.size(), unanswered,
                Quantile(seconds, 0.5), Quantile(seconds, 0.95), *std::max_element(seconds.begin(), seconds.end()));
    return 0;
}
