// What a keystroke costs in the game window: Carl walks to and fro along a
// floor, a few hundred steps, in the real window (offscreen), with the
// animation pauses set to zero so that only the work of a step is counted:
// the rules, the redraws, the paints and their flush. Prints the CPU time of
// a walk step (and of a turn) in microseconds and the paints of the board.
// usage: bench_keystrokes [CYCLES (10)]   (QT_QPA_PLATFORM=offscreen is the default)
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include "board/BoardView.h"
#include "core/board/Board.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "game/GameWindow.h"
#include "shell/QtPort.h"

using namespace sortwhirl;

namespace {

// Pauses of no length: the redraw of every animation step still happens.
class QuickPort : public QtPort {
public:
    void Beep() override {}
    void Play(Sound) override {}
    void RedrawAndPause(double) override { QtPort::RedrawAndPause(0); }
};

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

double CpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Carl on the floor of row 14 with the whole row to walk; the one letter
// sits out of reach on a wall in the corner.
std::vector<std::string> WalkLevel() {
    std::string tiles(kCells, code::Open);
    auto at = [&](int row, int col) -> char& { return tiles[(row - 1) * kCols + (col - 1)]; };
    for (int col = 1; col <= kCols; ++col) at(15, col) = code::Wall;
    at(14, 1) = code::Carl;
    at(2, kCols) = code::Wall;
    at(1, kCols) = code::Letter;
    return {"QUARL:1Walk", "n", std::string(kCells, ' '), tiles, "n", "Bench", "", Scramble("n", true)};
}

struct Stats {
    std::vector<double> cpu;
    double Mean() const { return cpu.empty() ? 0 : std::accumulate(cpu.begin(), cpu.end(), 0.0) / cpu.size(); }
    double Median() {
        if (cpu.empty()) return 0;
        std::sort(cpu.begin(), cpu.end());
        return cpu[cpu.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir program;
    const std::filesystem::path folder = program.path().toStdString();
    std::filesystem::create_directories(folder / "GamePack01");
    if (!WriteTextLinesAtomically(folder / "GamePack01" / LevelFileNameFor(kLevelPrefix, 1, kLevelExtension),
                                  WalkLevel())) {
        std::fprintf(stderr, "could not write the level\n");
        return 1;
    }
    MemorySettingsStore store;
    QuickPort port;
    Settings settings(store, port, GameFolders{folder, folder / "player"});
    settings.windowMode = WindowMode::Game;
    settings.LoadSettings();

    GameWindow window(settings.run.background, QStringLiteral(SORTWHIRL_BIN_DIR));
    window.Play(port, settings, false);
    window.show();
    for (int i = 0; i < 100 && window.board().carlRow != 14; ++i) QApplication::processEvents();
    QApplication::processEvents();
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("txtInput"));
    if (!input || window.board().Code(14, 1) != code::Carl) {
        std::fprintf(stderr, "the level did not open\n");
        return 1;
    }
    PaintCounter boardPaints(window.boardView());

    Stats steps, turns;
    auto press = [&](Qt::Key key, bool measure) {
        const int col = window.board().carlCol;
        const double start = CpuMicroseconds();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(input, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(input, &up);
        // The paints the step left for the event loop belong to it too.
        QApplication::processEvents();
        const double cpu = CpuMicroseconds() - start;
        if (measure) (window.board().carlCol != col ? steps : turns).cpu.push_back(cpu);
    };
    auto cycle = [&](bool measure) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            press(key, measure);  // a turn, or the first step
            for (int i = 0; i < kCols - 2; ++i) press(key, measure);
        }
    };
    cycle(false);  // warm up: fonts, glyphs, the backing store
    boardPaints.count = 0;
    for (int i = 0; i < cycles; ++i) cycle(true);

    std::printf("walk steps: %zu, CPU per step: mean %.0f us, median %.0f us\n", steps.cpu.size(), steps.Mean(),
                steps.Median());
    std::printf("turns: %zu, CPU per turn: mean %.0f us, median %.0f us\n", turns.cpu.size(), turns.Mean(),
                turns.Median());
    std::printf("board paints per keystroke: %.2f\n",
                double(boardPaints.count) / double(std::max<std::size_t>(1, steps.cpu.size() + turns.cpu.size())));
    return 0;
}
