#include "host/phone/today_request.hpp"

#include "today/today_widget.hpp"

namespace tarnwell::host {

std::vector<TodayEntry> todayEntries(const std::string& request, bool preview, const platform::Environment& environment) {
    const TodayProvider provider = TodayWidget().provider();
    if (request == "placeholder") return {provider.placeholder(environment)};
    if (request == "snapshot") return {provider.snapshot(environment, preview)};
    return provider.timeline(environment).entries;
}

}  // namespace tarnwell::host
