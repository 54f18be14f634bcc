#pragma once

#include "host/html/html_renderer.hpp"
#include "host/page/preview_page.hpp"
#include "host/present/today_request.hpp"
#include "platform/environment.hpp"
#include "platform/widget_family.hpp"

#include <vector>

namespace tarnwell::host {

// The Today widget's entries for the request as preview rows: each labelled with the date it shows
// from, with the widget's content in each family given; a placeholder drawn redacted, as the widget
// host draws it.
std::vector<PreviewItem> todayPreviewItems(TodayRequest request, bool preview,
                                           const std::vector<platform::WidgetFamily>& families,
                                           const platform::Environment& environment, HTMLRenderOptions options);

}  // namespace tarnwell::host
