#include "ReplayOptions.h"

namespace sortwhirl::replay {

void PrintHelp(std::ostream& out) {
    out << kUsage << "\n"
        << "       sortwhirl-replay --help | --version\n"
           "\n"
           "Plays move letters on a Sortwhirl level as the game does, with no pauses\n"
           "and no sound, stops when the level is completed, and prints where\n"
           "everything ends: state, letters, moves, Carl, the board, the under-layers,\n"
           "beeps and sounds.\n"
           "\n"
           "  KEYS             e right, w left, n up, x lift or drop, u undo\n"
           "  @RECORDING_FILE  the keys on line 2 of a recording (.rec)\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               what follows is the level file and the keys\n"
           "\n"
           "Exit status: 0 the keys were played; 2 a bad command line, an unreadable\n"
           "level or a letter that is not a move letter.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& a : args) {
        if (optionsEnded) {
            operands.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a.size() > 1 && a[0] == '-') {
            if (error.empty()) error = "unknown option " + a;
        } else {
            operands.push_back(a);
        }
    }
    if (o.help || o.version) {
        error.clear();
        return o;
    }
    if (!error.empty()) return std::nullopt;
    if (operands.size() != 2) {
        error = kUsage;
        return std::nullopt;
    }
    o.level = operands[0];
    o.keys = operands[1];
    return o;
}

}  // namespace sortwhirl::replay
