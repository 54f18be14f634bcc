#pragma once

#include <vector>

namespace tarnwell::platform {

// When the widget host asks a provider for a new timeline.
enum class TimelineReloadPolicy { atEnd, never };

// The entries a widget shows, each from its date on, and when to ask for more.
template <class Entry>
struct Timeline {
    std::vector<Entry> entries;
    TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd;
};

}  // namespace tarnwell::platform
