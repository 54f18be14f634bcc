#pragma once

// The moment at which a set of states is best seen: during their rests.

#include "platform/date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// The middle of the time that every rest of the states that decode shares, or, when their rests
// do not overlap, the middle of the first one's; none when no state has a rest.
std::optional<platform::Date> restMoment(const std::vector<std::string>& stateFiles);

}  // namespace tarnwell::host
