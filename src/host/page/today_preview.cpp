#include "host/page/today_preview.hpp"

#include "host/html/device_frames.hpp"
#include "host/present/present.hpp"

namespace tarnwell::host {

std::vector<PreviewItem> todayPreviewItems(TodayRequest request, bool preview,
                                           const std::vector<platform::WidgetFamily>& families,
                                           const platform::Environment& environment, HTMLRenderOptions options) {
    std::vector<PreviewItem> items;
    for (const TodayEntryViews& entry :
         presented(TodayWidgetRequest{request, preview, families}, environment).todayEntries) {
        PreviewItem item;
        item.entryDate = entry.entry.date;
        item.label = entry.label;
        item.shortLabel = entry.shortLabel;
        options.redacted = entry.redacted;
        for (const TodayEntryViews::FamilyView& view : entry.views) {
            item.frames.push_back(widgetFrame(view.family, view.content, options));
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace tarnwell::host
