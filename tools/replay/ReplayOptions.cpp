/*
 * Reads the command line of sortwhirl-replay and writes its help text. ParseOptions copies the
 * help and version flags from the shared word sorter, then takes exactly two operands: the level
 * file first, then the keys.
 */
#include "ReplayOptions.h"

#include "core/shell/CommandLine.h"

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
    const CommandWords words = SortCommandWords(args);
    Options o;
    o.help = words.help;
    o.version = words.version;
    // When the sorter settles the line before operands matter, an empty error means the options
    // stand as read (help or version), and a filled one means the line fails.
    if (SettledBeforeOperands(words, error)) return error.empty() ? std::optional(o) : std::nullopt;
    // Any count but two, such as a lone level file, gives the usage line as the error.
    if (words.operands.size() != 2) {
        error = kUsage;
        return std::nullopt;
    }
    o.level = words.operands[0];
    o.keys = words.operands[1];
    return o;
}

}  // namespace sortwhirl::replay
