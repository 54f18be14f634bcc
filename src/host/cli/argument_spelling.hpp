#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::host {

// The arguments as the parser reads them: an option written with "=" and nothing after it
// ("--owner=") gives the empty text as its value, like `--owner ""`. Arguments after "--" stay.
std::vector<std::string> spelledArguments(int argc, const char* const* argv);

// Of `names`, the one nearest to `typed` by edit distance; the first of equals.
std::string_view nearestName(std::string_view typed, const std::vector<std::string_view>& names);

}  // namespace tarnwell::host
