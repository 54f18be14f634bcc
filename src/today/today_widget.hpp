#pragma once

#include "platform/environment.hpp"
#include "platform/ui/element.hpp"
#include "platform/widget_family.hpp"
#include "today/today_entry.hpp"
#include "today/today_provider.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

// The view of one timeline entry: the card of its day, small for the small family.
struct TodayWidgetEntryView {
    TodayEntry entry;
    platform::WidgetFamily family = platform::WidgetFamily::systemMedium;

    ui::Element body(const platform::Environment& environment) const;
};

// The Today widget as the widget host knows it: a static configuration with its provider.
struct TodayWidget {
    static constexpr std::string_view kind = "TodayWorkout";

    std::string displayName(const platform::Environment& environment) const;
    std::string description(const platform::Environment& environment) const;
    std::vector<platform::WidgetFamily> supportedFamilies() const;
    // The card draws to the widget's edges.
    bool contentMarginsDisabled() const { return true; }

    TodayProvider provider() const { return {}; }

    // What the host draws for an entry: the entry view on the widget's grey background, with the
    // snapshot's link as the tap target when there is one.
    ui::Element content(const TodayEntry& entry, platform::WidgetFamily family,
                        const platform::Environment& environment) const;
};

}  // namespace tarnwell
