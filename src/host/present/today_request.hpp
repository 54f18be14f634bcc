#pragma once

#include "platform/environment.hpp"
#include "platform/raw_value.hpp"
#include "today/today_entry.hpp"
#include "today/today_provider.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwell::host {

// What the widget host asks the Today widget's provider for.
enum class TodayRequest { placeholder, snapshot, timeline };

// The provider's entries for the request; a snapshot is a preview for the widget gallery when
// `preview`.
std::vector<TodayEntry> todayEntries(const TodayProvider& provider, TodayRequest request, bool preview,
                                     const platform::Environment& environment);

}  // namespace tarnwell::host

template <>
struct tarnwell::platform::RawValueTable<tarnwell::host::TodayRequest> {
    using R = tarnwell::host::TodayRequest;
    static constexpr std::array<std::pair<R, std::string_view>, 3> entries{{
        {R::placeholder, "placeholder"},
        {R::snapshot, "snapshot"},
        {R::timeline, "timeline"},
    }};
};
