/*
 * Prepares typed arguments for the parser and finds the closest known name for a mistyped one. The
 * two jobs are independent of each other.
 */
#include "host/cli/argument_spelling.hpp"

#include <algorithm>
#include <numeric>

namespace tarnwell::host {

namespace {

// Counts the insertions, deletions and replacements that turn `a` into `b`, keeping one row of the
// table: "tody" to "today" is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saves the previous row's value before it is overwritten; the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> spelledArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") options = false;
        // The first "=" must also be the last character, so "--a=b=" stays whole, and the size
        // test leaves "--=" alone.
        if (options && i > 0 && argument.starts_with("--") && argument.size() > 3 && argument.ends_with('=') &&
            argument.find('=') == argument.size() - 1) {
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
            continue;
        }
        arguments.emplace_back(argument);
    }
    return arguments;
}

std::string_view nearestName(std::string_view typed, const std::vector<std::string_view>& names) {
    std::string_view nearest;
    // Starts above any real distance, so the first name is taken; with no names the result is
    // empty.
    std::size_t best = std::string_view::npos;
    for (const std::string_view name : names) {
        const std::size_t distance = editDistance(typed, name);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace tarnwell::host
