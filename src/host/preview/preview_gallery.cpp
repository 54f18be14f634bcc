#include "host/preview/preview_gallery.hpp"

#include "container/shared_container.hpp"
#include "host/phone/today_request.hpp"
#include "host/preview/activity_preview.hpp"
#include "host/preview/picture_links.hpp"
#include "host/preview/today_preview.hpp"

namespace tarnwell::host {

namespace {

std::string containedPath(const std::filesystem::path& file, const platform::Environment& environment) {
    const std::optional<std::filesystem::path>& root = environment.containers.root();
    const std::filesystem::path relative = root ? file.lexically_relative(*root) : std::filesystem::path();
    return relative.empty() || *relative.begin() == ".." ? file.filename().string() : relative.string();
}

PreviewSection todaySection(const platform::Environment& environment, const HTMLRenderOptions& options) {
    PreviewSection section;
    section.title = "Today widget: timeline";
    const std::optional<std::filesystem::path> snapshot = todaySnapshotURL(environment);
    // The page names no folder of the machine, only where the file lies within the containers.
    section.note =
        snapshot ? "From " + containedPath(*snapshot, environment) + " in the containers folder, read at this request."
                 : "The bundle names no application group, so the widget has no snapshot file.";
    section.items = todayPreviewItems(todayEntries(TodayRequest::timeline, false, environment),
                                      {platform::WidgetFamily::systemSmall, platform::WidgetFamily::systemMedium},
                                      environment, options);
    section.pictures = todayPictureLinks(environment.now);
    return section;
}

PreviewSection activitySection(const platform::Environment& environment, const GalleryRequest& request,
                               const HTMLRenderOptions& options) {
    PreviewSection section;
    section.title = "Live Activity";
    section.note = std::string("Each state with attributes made from it") +
                   (request.stale ? ", published long enough ago to be stale." : ".");
    for (const std::string& file : request.stateFiles) {
        PreviewItem item = activityPreviewItem(file, request.stale, environment, options);
        if (!item.error) item.pictures = activityPictureLinks(item.label, environment.now, request.stale);
        section.items.push_back(std::move(item));
    }
    return section;
}

}  // namespace

std::vector<PreviewSection> gallerySections(const platform::Environment& environment, const GalleryRequest& request,
                                            const HTMLRenderOptions& options) {
    std::vector<PreviewSection> sections;
    if (!request.stateFiles.empty()) sections.push_back(activitySection(environment, request, options));
    sections.push_back(todaySection(environment, options));
    return sections;
}

}  // namespace tarnwell::host
