#include "SolveOptions.h"

#include <charconv>
#include <cmath>

namespace sortwhirl::solve {

namespace {

bool WholeNumber(const std::string& s, std::uint64_t& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end && value > 0;
}

bool Seconds(const std::string& s, double& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end && std::isfinite(value) && value > 0;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    bool haveLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--out" || a == "--max-states" || a == "--time-limit") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            if (a == "--out") {
                if (v.empty()) {
                    error = "--out needs a file name";
                    return std::nullopt;
                }
                o.out = v;
            } else if (a == "--max-states") {
                if (!WholeNumber(v, o.maxStates)) {
                    error = "--max-states wants a whole number above 0, not '" + v + "'";
                    return std::nullopt;
                }
            } else if (!Seconds(v, o.timeLimit)) {
                error = "--time-limit wants seconds above 0, not '" + v + "'";
                return std::nullopt;
            }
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
    return o;
}

}  // namespace sortwhirl::solve
