#include "host/preview_gallery.hpp"

#include "host/today_preview.hpp"
#include "host/today_request.hpp"
#include "shell/shared_container.hpp"

namespace tarnwell::host {

namespace {

PreviewSection todaySection(const platform::Environment& environment, const HTMLRenderOptions& options) {
    PreviewSection section;
    section.title = "Today widget: timeline";
    const std::optional<std::filesystem::path> snapshot = todaySnapshotURL(environment);
    section.note = snapshot ? "From " + snapshot->string() + ", read at this request."
                            : "The bundle names no application group, so the widget has no snapshot file.";
    section.items = todayPreviewItems(todayEntries("timeline", false, environment),
                                      {platform::WidgetFamily::systemSmall, platform::WidgetFamily::systemMedium},
                                      environment, options);
    return section;
}

}  // namespace

std::vector<PreviewSection> gallerySections(const platform::Environment& environment, const GalleryRequest&,
                                            const HTMLRenderOptions& options) {
    return {todaySection(environment, options)};
}

}  // namespace tarnwell::host
