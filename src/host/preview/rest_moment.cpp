#include "host/preview/rest_moment.hpp"

#include "host/phone/record_input.hpp"
#include "model/activity_codec.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarnwell::host {

std::optional<platform::Date> restMoment(const std::vector<std::string>& stateFiles) {
    std::optional<double> first;
    double latestStart = -INFINITY;
    double earliestEnd = INFINITY;
    for (const std::string& file : stateFiles) {
        std::istringstream noInput;
        const HostResult<WorkoutActivityState> state = readRecord<WorkoutActivityState>(file, noInput);
        if (!state || !state->rest || !state->rest->deadline.isFinite()) continue;
        const double end = state->rest->deadline.secondsSinceReferenceDate;
        const double start = end - std::clamp(static_cast<double>(state->rest->totalSeconds), 0.0, 86400.0);
        if (!first) first = (start + end) / 2;
        latestStart = std::max(latestStart, start);
        earliestEnd = std::min(earliestEnd, end);
    }
    if (!first) return std::nullopt;
    return platform::Date{latestStart < earliestEnd ? std::floor((latestStart + earliestEnd) / 2) : std::floor(*first)};
}

}  // namespace tarnwell::host
