#pragma once

#include "platform/environment.hpp"
#include "today/today_entry.hpp"

#include <string>
#include <vector>

namespace tarnwell::host {

// The Today widget's entries for what the widget host asks: "placeholder", "snapshot" (a preview
// for the widget gallery when `preview`) or "timeline".
std::vector<TodayEntry> todayEntries(const std::string& request, bool preview, const platform::Environment& environment);

}  // namespace tarnwell::host
