#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/io/host_result.hpp"

#include <iosfwd>
#include <optional>
#include <string>

namespace tarnwell::host {

// The context the Live Activity is drawn in: the state from its file, the attributes from theirs
// or, without one, made from the state.
HostResult<ActivityContext> readActivityContext(const std::string& stateFile,
                                                const std::optional<std::string>& attributesFile, bool stale,
                                                std::istream& standardInput);

}  // namespace tarnwell::host
