#include "host/phone/today_request.hpp"

#include "today/today_widget.hpp"

namespace tarnwell::host {

std::vector<TodayEntry> todayEntries(TodayRequest request, bool preview, const platform::Environment& environment) {
    const TodayProvider provider = TodayWidget().provider();
    switch (request) {
    case TodayRequest::placeholder:
        return {provider.placeholder(environment)};
    case TodayRequest::snapshot:
        return {provider.snapshot(environment, preview)};
    case TodayRequest::timeline:
        return provider.timeline(environment).entries;
    }
    return {};
}

}  // namespace tarnwell::host
