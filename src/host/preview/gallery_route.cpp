#include "host/preview/gallery_route.hpp"

#include "container/shared_container.hpp"
#include "host/html/date_label.hpp"
#include "host/page/preview_fonts.hpp"
#include "host/page/preview_page.hpp"
#include "host/page/render_options.hpp"
#include "host/preview/preview_gallery.hpp"
#include "host/preview/request_world.hpp"

namespace tarnwell::host {

namespace {

// Every file the gallery reads or looks for, besides the bundle, which is read once per process.
std::vector<FileStamp> galleryInputStamps(const PreviewSource& source) {
    std::vector<FileStamp> stamps;
    for (const std::string& file : source.stateFiles) stamps.push_back(stampOf(file));
    const std::optional<std::filesystem::path>& root = source.environment.containers.root();
    const std::optional<std::string> group = appGroupIdentifier(source.environment);
    // Whether the group's container exists decides whether the snapshot is looked for at all.
    if (root && group) stamps.push_back(stampOf(*root / *group));
    if (const std::optional<std::filesystem::path> snapshot = todaySnapshotURL(source.environment)) {
        stamps.push_back(stampOf(*snapshot));
    }
    if (const std::optional<std::filesystem::path> accent = accentFileURL(source.environment)) {
        stamps.push_back(stampOf(*accent));
    }
    for (const std::string_view font : standInFontFiles()) stamps.push_back(stampOf(std::string(font)));
    return stamps;
}

}  // namespace

PreviewResponse galleryResponse(const PreviewSource& source, const GalleryControls& controls) {
    const platform::Result<RequestWorld, PreviewResponse> made = requestWorld(source, controls);
    if (!made) return made.error();
    const RequestWorld& world = *made;
    const platform::Environment& environment = world.environment;
    PreviewPage page;
    page.title = "Tarnwell widget preview";
    page.now = environment.now;
    page.nowLabel =
        dateLabel(environment.now, environment.calendar) + (controls.stale ? ", with the states stale" : "");
    if (world.request.statesMoment) {
        page.nowLabel +=
            "; the states at " + dateLabel(*world.request.statesMoment, environment.calendar) + ", during their rests";
    }
    page.control = controls;
    page.fonts = FontSource::served;
    page.assets = AssetSource::served;
    page.sections = gallerySections(environment, world.request, servedRenderOptions(environment.now));
    return {200, "text/html; charset=utf-8", previewPageHTML(page)};
}

PreviewResponse cachedGalleryResponse(const PreviewSource& source, GalleryCache& cache, const QueryParameters& query) {
    const platform::Result<GalleryControls, PreviewResponse> asked = requestControls(query);
    if (!asked) return asked.error();
    const GalleryControls& controls = *asked;
    if (!source.fixedNow && !controls.now) return galleryResponse(source, controls);
    // Pages show what the rows' messages did: one made before a message is out of date.
    const std::string key = galleryQueryText(controls) + "\n" +
                            (source.pushes ? std::to_string(source.pushes->generation()) : std::string());
    std::vector<FileStamp> stamps = galleryInputStamps(source);
    if (std::optional<PreviewResponse> kept = cache.find(key, stamps)) return std::move(*kept);
    PreviewResponse page = galleryResponse(source, controls);
    if (page.status == 200) cache.keep(key, std::move(stamps), page);
    return page;
}

}  // namespace tarnwell::host
