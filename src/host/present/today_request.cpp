#include "host/present/today_request.hpp"

namespace tarnwell::host {

std::vector<TodayEntry> todayEntries(const TodayProvider& provider, TodayRequest request, bool preview,
                                     const platform::Environment& environment) {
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
