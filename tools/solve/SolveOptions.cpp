/*
 * Reads the command line of sortwhirl-solve into Options and writes its help text. ParseOptions
 * first splits each --name=value of a value-taking option into two arguments. It then makes one
 * pass that only looks for --help and --version, and a second that checks every option and takes
 * the level file. Both passes use TakesValue, so an option's value is skipped, not read as an
 * option.
 */
#include "SolveOptions.h"

#include <charconv>
#include <cmath>

namespace sortwhirl::solve {

namespace {

// True only when the whole string is a number above 0. "12x" stops short of the end and "0" fails
// the bound, while an empty string or a minus sign gives no number at all.
bool WholeNumber(const std::string& s, std::uint64_t& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end && value > 0;
}

// Works like WholeNumber for a decimal: the whole string must parse, and infinities, NaN and
// values at or below 0 are refused.
bool Seconds(const std::string& s, double& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end && std::isfinite(value) && value > 0;
}

// These four options consume the next argument, both when splitting "=" and in both parsing
// passes.
bool TakesValue(const std::string& option) {
    return option == "--out" || option == "--max-states" || option == "--time-limit" || option == "--keys";
}

}  // namespace

void PrintHelp(std::ostream& out) {
    out << kUsage << "\n"
        << "       sortwhirl-solve --help | --version\n"
           "\n"
           "Finds a solution of a Sortwhirl level with the fewest moves, playing the\n"
           "game's own rules from the level's start (or from the position a saved\n"
           "game .sav holds), and prints it as \"name: value\"\n"
           "lines (result, solution, moves, steps, explored, held, seconds, states/s).\n"
           "\n"
           "  --out FILE.rec        write the solution as a recording (K in the game plays it);\n"
           "                        also --out=FILE.rec; never over the level file itself\n"
           "  --max-states N        give up after holding N positions (default: about 1.5 GB)\n"
           "  --time-limit SECONDS  give up after this many seconds (default: no limit)\n"
           "  --keys KEYS           play these move letters (e, w, n, x) first and search from there\n"
           "  --measure             search breadth first, round by round: \"explored:\" then counts\n"
           "                        every position fewer moves away than the solution\n"
           "  --tip                 search as the game's tip does: stop at the first way with the\n"
           "                        fewest moves, which may take more steps than the fewest\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n"
           "  --                    the next argument is the level file, even if it starts with -\n"
           "\n"
           "Exit status: 0 solved; 1 no solution within the limits (or none at all);\n"
           "2 a bad command line, an unreadable level or an unwritable recording.\n";
}

namespace {

// "--name=value" as the two arguments "--name" "value", for the options that
// take a value; everything after "--" stays as it is.
std::vector<std::string> SplitAssignedValues(const std::vector<std::string>& given) {
    std::vector<std::string> args;
    bool optionsEnded = false;
    for (const std::string& a : given) {
        const std::size_t equals = a.find('=');
        // The "--" itself is still copied below; only the arguments after it are left unsplit.
        if (!optionsEnded && a == "--") optionsEnded = true;
        // The split is at the first '=': "--keys=e=w" becomes "--keys" and "e=w", and "--out="
        // gives an empty value. An unknown "--foo=bar" stays whole, to be refused later as an
        // unknown option.
        if (!optionsEnded && equals != std::string::npos && TakesValue(a.substr(0, equals))) {
            args.push_back(a.substr(0, equals));
            args.push_back(a.substr(equals + 1));
        } else {
            args.push_back(a);
        }
    }
    return args;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& given, std::string& error) {
    const std::vector<std::string> args = SplitAssignedValues(given);
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // In this first pass, value-taking options skip their value, so "--out=--help" names a
        // file called --help and asks for no help.
        if (a == "--") break;
        if (TakesValue(a)) ++i;
        else if (a == "-h" || a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
    }
    // Help or version ends parsing before anything else is checked, so "--max-states 0 --help"
    // still prints the help.
    if (o.help || o.version) return o;

    bool haveLevel = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first "--" ends the options; a second one is taken as the level file.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (optionsEnded) {
            if (haveLevel) {
                error = "one level file only";
                return std::nullopt;
            }
            o.level = a;
            haveLevel = true;
        } else if (TakesValue(a)) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // A repeated option keeps its last value.
            const std::string& v = args[++i];
            if (a == "--out") {
                if (v.empty()) {
                    error = "--out needs a file name";
                    return std::nullopt;
                }
                o.out = v;
            } else if (a == "--keys") {
                // An empty --keys has no wrong letter and passes; "u" is not among the accepted
                // letters here.
                if (v.find_first_not_of("ewnx") != std::string::npos) {
                    error = "--keys wants move letters e, w, n and x, not '" + v + "'";
                    return std::nullopt;
                }
                o.keys = v;
            } else if (a == "--max-states") {
                if (!WholeNumber(v, o.maxStates)) {
                    error = "--max-states wants a whole number above 0, not '" + v + "'";
                    return std::nullopt;
                }
            } else if (!Seconds(v, o.timeLimit)) {
                error = "--time-limit wants seconds above 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--measure") {
            o.measure = true;
        } else if (a == "--tip") {
            o.tip = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (haveLevel) {
            error = "one level file only";
            return std::nullopt;
        } else {
            o.level = a;
            haveLevel = true;
        }
    }
    if (!haveLevel) {
        error = kUsage;
        return std::nullopt;
    }
    // This is checked after the loop, so the order of the two flags does not matter.
    if (o.measure && o.tip) {
        error = "--measure and --tip search differently: one of them only";
        return std::nullopt;
    }
    return o;
}

}  // namespace sortwhirl::solve
