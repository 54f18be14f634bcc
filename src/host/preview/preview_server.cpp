#include "host/preview/preview_server.hpp"

#include "container/shared_container.hpp"
#include "host/html/bundle_image.hpp"
#include "host/html/date_label.hpp"
#include "host/phone/installed_paths.hpp"
#include "host/phone/intent_answer.hpp"
#include "host/phone/time_argument.hpp"
#include "host/preview/gallery_cache.hpp"
#include "host/preview/picture_response.hpp"
#include "host/preview/preview_assets.hpp"
#include "host/preview/preview_fonts.hpp"
#include "host/preview/preview_gallery.hpp"
#include "host/preview/preview_page.hpp"
#include "host/preview/preview_query.hpp"
#include "host/preview/render_options.hpp"
#include "platform/file_read.hpp"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace tarnwell::host {

namespace {

PreviewResponse fileResponse(const std::optional<std::string>& bytes, const char* contentType, const char* missing) {
    return bytes ? PreviewResponse{200, contentType, *bytes}
                 : PreviewResponse{404, "text/plain; charset=utf-8", missing};
}

// The HTTP module, loaded once and kept for the life of the process: the libraries it brings may
// register handlers that run at exit.
MakePreviewTransport loadTransportModule(std::optional<std::string>& problem) {
    static std::mutex mutex;
    static MakePreviewTransport make = nullptr;
    static std::string loadError;
    const std::lock_guard lock(mutex);
    if (make == nullptr && loadError.empty()) {
        const std::string path = previewModulePath().string();
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (module != nullptr) make = reinterpret_cast<MakePreviewTransport>(dlsym(module, makePreviewTransportSymbol));
        if (make == nullptr) {
            const char* error = dlerror();
            loadError =
                std::string("the preview's HTTP module cannot be loaded: ") + (error != nullptr ? error : path.c_str());
        }
    }
    if (make == nullptr) problem = loadError;
    return make;
}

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

// The gallery, reused while it shows a fixed moment and its files are as they were.
PreviewResponse cachedGalleryResponse(const PreviewSource& source, GalleryCache& cache,
                                      const std::optional<std::string>& now, bool stale) {
    const bool fixedMoment = source.fixedNow || (now && !now->empty());
    if (!fixedMoment) return galleryResponse(source, now, stale);
    const std::string key = (stale ? "stale " : "fresh ") + now.value_or("");
    std::vector<FileStamp> stamps = galleryInputStamps(source);
    if (std::optional<PreviewResponse> kept = cache.find(key, stamps)) return std::move(*kept);
    PreviewResponse page = galleryResponse(source, now, stale);
    if (page.status == 200) cache.keep(key, std::move(stamps), page);
    return page;
}

}  // namespace

PreviewResponse galleryResponse(const PreviewSource& source, const std::optional<std::string>& now, bool stale) {
    platform::Environment environment = source.environment;
    if (!source.fixedNow) environment.now = currentDate();
    const std::variant<std::optional<platform::Date>, std::string> asked = previewNow(now);
    if (const std::string* problem = std::get_if<std::string>(&asked)) {
        return {400, "text/plain; charset=utf-8", *problem};
    }
    if (const std::optional<platform::Date>& date = std::get<0>(asked)) environment.now = *date;
    PreviewPage page;
    page.title = "Tarnwell widget preview";
    page.now = environment.now;
    page.nowLabel = dateLabel(environment.now, environment.calendar) + (stale ? ", with the states stale" : "");
    page.control = PreviewControl{now.value_or(""), stale};
    page.fonts = FontSource::served;
    page.assets = AssetSource::served;
    page.sections = gallerySections(environment, {source.stateFiles, stale}, servedRenderOptions(environment.now));
    return {200, "text/html; charset=utf-8", previewPageHTML(page)};
}

struct PreviewServer::Server {
    PreviewSource source;
    GalleryCache galleryCache;
    std::atomic<bool> drawingPicture = false;
    PreviewRoutes routes;
    std::optional<std::string> problem;
    std::unique_ptr<PreviewTransport> transport;
};

PreviewServer::PreviewServer(PreviewSource source) : server_(std::make_unique<Server>()) {
    server_->source = std::move(source);
    const PreviewSource& shown = server_->source;
    GalleryCache& cache = server_->galleryCache;
    server_->routes.gallery = [&shown, &cache](const std::optional<std::string>& now, const std::string& stale) {
        return cachedGalleryResponse(shown, cache, now, previewFlag(stale));
    };
    server_->routes.bundleImage = [&shown](const std::string& name) {
        const std::optional<std::filesystem::path> file = bundleImageFile(shown.environment, name);
        return fileResponse(file ? platform::readWholeFile(*file) : std::nullopt, "image/png", "no such image\n");
    };
    server_->routes.font = [](const std::string& file) {
        return fileResponse(servedFont(file), "font/ttf", "no such font\n");
    };
    server_->routes.asset = [](const std::string& file) {
        if ("/" + file == previewFontsPath) {
            return PreviewResponse{200, "text/css; charset=utf-8", fontFaceCSS(FontSource::served)};
        }
        const std::optional<PreviewAsset> asset = previewAsset(file);
        return asset ? PreviewResponse{200, std::string(asset->contentType), std::string(asset->bytes)}
                     : PreviewResponse{404, "text/plain; charset=utf-8", "no such file\n"};
    };
    server_->routes.intent = [&shown](const std::string& body) {
        platform::Environment environment = shown.environment;
        if (!shown.fixedNow) environment.now = currentDate();
        return PreviewResponse{200, "application/json", intentAnswerJSON(performIntent(body, environment))};
    };
    std::atomic<bool>& drawing = server_->drawingPicture;
    server_->routes.picture = [&shown, &drawing](const QueryParameters& query) {
        return pictureResponse(shown, query, drawing);
    };
    if (const MakePreviewTransport make = loadTransportModule(server_->problem)) {
        server_->transport.reset(make(&server_->routes));
        if (!server_->transport) server_->problem = "the preview's HTTP module could not make a server";
    }
}

PreviewServer::~PreviewServer() = default;

const std::optional<std::string>& PreviewServer::unavailable() const {
    return server_->problem;
}

std::optional<int> PreviewServer::bind(int port) {
    if (!server_->transport) return std::nullopt;
    return server_->transport->bind(previewHost, port);
}

bool PreviewServer::run() {
    return server_->transport && server_->transport->run();
}

void PreviewServer::stop() {
    if (server_->transport) server_->transport->stop();
}

}  // namespace tarnwell::host
