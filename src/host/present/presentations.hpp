#pragma once

#include "activity/workout_activity_widget.hpp"
#include "platform/ui/element.hpp"
#include "platform/widget_family.hpp"
#include "today/today_entry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// The Live Activity's element trees that a request asked for.
struct ActivityViews {
    std::optional<ui::Element> lockScreen;
    // The island and the settings its presentations share, when any of them was asked for; the
    // flags say which.
    std::optional<DynamicIslandDescription> dynamicIsland;
    bool expanded = false;
    bool compactLeading = false;
    bool compactTrailing = false;
    bool minimal = false;
};

// One entry of the Today widget's answer, with its content in each family asked for.
struct TodayEntryViews {
    TodayEntry entry;
    // "From Wed 7 Jan 2026, 00:00:00 (Europe/Berlin)", with ", no planned day" for an entry without one.
    std::string label;
    // The same in short, for a list of entries: "Wed 7 Jan 2026" (the day alone at midnight), with
    // " (no day)".
    std::string shortLabel;
    struct FamilyView {
        platform::WidgetFamily family;
        ui::Element content;
    };
    std::vector<FamilyView> views;
    // A placeholder: the widget host draws it redacted.
    bool redacted = false;
};

}  // namespace tarnwell::host
