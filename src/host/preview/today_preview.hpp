#pragma once

#include "host/html/html_renderer.hpp"
#include "host/preview/preview_page.hpp"
#include "platform/environment.hpp"
#include "platform/widget_family.hpp"
#include "today/today_entry.hpp"

#include <vector>

namespace tarnwell::host {

// The Today widget's entries as preview rows: each labelled with the date it shows from, with
// the widget's content in each family given.
std::vector<PreviewItem> todayPreviewItems(const std::vector<TodayEntry>& entries,
                                           const std::vector<platform::WidgetFamily>& families,
                                           const platform::Environment& environment, const HTMLRenderOptions& options);

}  // namespace tarnwell::host
