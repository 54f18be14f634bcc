#include "host/preview/preview_server.hpp"

#include "container/shared_container.hpp"
#include "host/html/bundle_image.hpp"
#include "host/html/date_label.hpp"
#include "host/io/temporary_folder.hpp"
#include "host/io/write_file.hpp"
#include "host/phone/installed_paths.hpp"
#include "host/phone/intent_answer.hpp"
#include "host/phone/time_argument.hpp"
#include "host/preview/gallery_cache.hpp"
#include "host/preview/picture_response.hpp"
#include "host/preview/preview_assets.hpp"
#include "host/preview/preview_edit.hpp"
#include "host/preview/preview_fonts.hpp"
#include "host/preview/preview_gallery.hpp"
#include "host/preview/preview_page.hpp"
#include "host/preview/preview_query.hpp"
#include "host/preview/render_options.hpp"
#include "host/preview/request_world.hpp"
#include "model/activity_codec.hpp"
#include "platform/file_read.hpp"
#include "platform/json_writer.hpp"
#include "today/today_snapshot_codec.hpp"

#include <algorithm>

#include <atomic>
#include <mutex>

namespace tarnwell::host {

namespace {

PreviewResponse fileResponse(const std::optional<std::string>& bytes, const char* contentType, const char* missing) {
    return bytes ? PreviewResponse{200, contentType, *bytes} : plainTextResponse(404, missing);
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
PreviewResponse cachedGalleryResponse(const PreviewSource& source, GalleryCache& cache, const QueryParameters& query) {
    const platform::Result<GalleryControls, std::string> asked = galleryControls(query);
    if (!asked) return plainTextResponse(400, asked.error());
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

std::variant<GalleryControls, PreviewResponse> controlsOf(const QueryParameters& query) {
    platform::Result<GalleryControls, std::string> asked = galleryControls(query);
    if (!asked) return plainTextResponse(400, std::move(asked).error());
    return std::move(asked).value();
}

PreviewResponse jsonResponse(const std::string& body) {
    return {200, "application/json", body};
}

}  // namespace

PreviewResponse galleryResponse(const PreviewSource& source, const GalleryControls& controls) {
    std::variant<RequestWorld, PreviewResponse> made = requestWorld(source, controls);
    if (PreviewResponse* refused = std::get_if<PreviewResponse>(&made)) return std::move(*refused);
    const RequestWorld& world = std::get<RequestWorld>(made);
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

namespace {

PreviewResponse undecoded(std::string_view document, const platform::DecodeError& error) {
    platform::json::Writer writer;
    writer.beginObject()
        .key("document")
        .string(document)
        .key("path")
        .string(error.path)
        .key("message")
        .string(error.description())
        .endObject();
    return jsonResponse(writer.text());
}

PreviewResponse framesResponse(const std::string& html) {
    platform::json::Writer writer;
    writer.beginObject().key("html").string(html).endObject();
    return jsonResponse(writer.text());
}

PreviewResponse editedRowResponse(const PreviewSource& source, const GalleryControls& controls,
                                  const PreviewEdit& edit) {
    if (!controls.state) return plainTextResponse(400, "state: the row the edit is for\n");
    std::variant<RequestWorld, PreviewResponse> made = requestWorld(source, controls);
    if (PreviewResponse* refused = std::get_if<PreviewResponse>(&made)) return std::move(*refused);
    const RequestWorld& world = std::get<RequestWorld>(made);
    platform::DecodeResult<WorkoutActivityState> state = decode<WorkoutActivityState>(*edit.state);
    if (!state) return undecoded("state", state.error());
    ActivityShown shown = world.request.shown;
    NativeWorkoutActivityAttributes attributes = NativeWorkoutActivityAttributes::from(state.value());
    // Attributes from their pane are shown as they stand.
    if (edit.attributes) {
        platform::DecodeResult<NativeWorkoutActivityAttributes> edited =
            decode<NativeWorkoutActivityAttributes>(*edit.attributes);
        if (!edited) return undecoded("attributes", edited.error());
        attributes = std::move(edited.value());
        shown.foreignAttributes = false;
    }
    ActivityContext context{std::move(attributes), std::move(state.value()), controls.stale};
    applyShown(context, shown);
    platform::Environment environment = world.environment;
    if (world.request.statesMoment) environment.now = *world.request.statesMoment;
    const PreviewItem item =
        activityPreviewItem(*controls.state, std::move(context), environment, servedRenderOptions(environment.now));
    std::string frames;
    for (const std::string& frame : item.frames) frames += frame;
    return framesResponse(frames);
}

PreviewResponse editedSnapshotResponse(const PreviewSource& source, const GalleryControls& controls,
                                       const std::string& snapshot) {
    const platform::DecodeResult<TodayWidgetSnapshot> decoded = decode<TodayWidgetSnapshot>(snapshot);
    if (!decoded) return undecoded("snapshot", decoded.error());
    std::variant<RequestWorld, PreviewResponse> made = requestWorld(source, controls, snapshot);
    if (PreviewResponse* refused = std::get_if<PreviewResponse>(&made)) return std::move(*refused);
    const RequestWorld& world = std::get<RequestWorld>(made);
    HTMLRenderOptions options = servedRenderOptions(world.environment.now);
    options.renderingMode = world.request.widgetRendering;
    return framesResponse(previewItemsHTML(todayGallerySection(world.environment, world.request, options).items));
}

bool asksForSnapshot(const QueryParameters& query) {
    return std::ranges::any_of(
        query, [](const auto& parameter) { return parameter.first == "document" && parameter.second == "snapshot"; });
}

PreviewResponse savedResponse(const std::filesystem::path& file, const std::string& body) {
    if (!writeFile(file, body)) return plainTextResponse(500, "save: cannot write " + file.filename().string() + "\n");
    platform::json::Writer writer;
    writer.beginObject().key("message").string("Saved " + file.filename().string()).endObject();
    return jsonResponse(writer.text());
}

PreviewResponse saveSnapshotResponse(const PreviewSource& source, const std::string& body) {
    const std::optional<std::filesystem::path> file = todaySnapshotURL(source.environment);
    if (!source.snapshotSavable || !file) {
        return plainTextResponse(403,
                                 "save: the snapshot is saved only into a containers folder given with --containers\n");
    }
    const platform::DecodeResult<TodayWidgetSnapshot> snapshot = decode<TodayWidgetSnapshot>(body);
    if (!snapshot)
        return plainTextResponse(422, "save: the snapshot does not decode: " + snapshot.error().description() + "\n");
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    return savedResponse(*file, body);
}

}  // namespace

PreviewResponse editedStateResponse(const PreviewSource& source, const QueryParameters& query,
                                    const std::string& body) {
    std::variant<GalleryControls, PreviewResponse> asked = controlsOf(query);
    if (PreviewResponse* refused = std::get_if<PreviewResponse>(&asked)) return std::move(*refused);
    const GalleryControls& controls = std::get<GalleryControls>(asked);
    const platform::DecodeResult<PreviewEdit> edit = decodePreviewEdit(body);
    if (!edit) return plainTextResponse(400, "render: not the panes' object: " + edit.error().description() + "\n");
    if (edit.value().state) return editedRowResponse(source, controls, edit.value());
    if (edit.value().snapshot) return editedSnapshotResponse(source, controls, *edit.value().snapshot);
    return plainTextResponse(400, "render: neither a state nor a snapshot\n");
}

PreviewResponse saveStateResponse(const PreviewSource& source, const QueryParameters& query, const std::string& body) {
    if (asksForSnapshot(query)) return saveSnapshotResponse(source, body);
    std::variant<GalleryControls, PreviewResponse> asked = controlsOf(query);
    if (PreviewResponse* refused = std::get_if<PreviewResponse>(&asked)) return std::move(*refused);
    // Only a file the preview was started with, by its name: never a path from the request.
    const std::optional<std::string> file = namedStateFile(source, std::get<GalleryControls>(asked).state.value_or(""));
    if (!file) return plainTextResponse(403, "save: only the state files this preview was started with can be saved\n");
    const platform::DecodeResult<WorkoutActivityState> state = decode<WorkoutActivityState>(body);
    if (!state) return plainTextResponse(422, "save: the state does not decode: " + state.error().description() + "\n");
    return savedResponse(*file, body);
}

PreviewResponse pushResponse(const PreviewSource& source, PushBoard& board, const std::string& name,
                             const std::string& body) {
    // Only the rows of the files the preview was started with, by their names: never a path.
    const bool known =
        std::ranges::any_of(source.stateFiles, [&](const std::string& file) { return pushName(file) == name; });
    if (!known) return plainTextResponse(404, "push: no state file of this preview is named " + name + ".json\n");
    if (body.size() > pushBodyLimit) {
        return plainTextResponse(413,
                                 "push: a message takes at most " + groupedCount(pushMessageSizeLimit) + " bytes\n");
    }
    const PushReceipt receipt = board.receive(name, body, source.fixedNow ? source.environment.now : currentDate());
    if (receipt.kind == PushReceipt::Kind::refused)
        return plainTextResponse(422, "push: " + receipt.entry.outcome + "\n");
    platform::json::Writer writer;
    writer.beginObject()
        .key("outcome")
        .string(std::string_view(receipt.kind == PushReceipt::Kind::applied ? "applied" : "dropped"))
        .key("message")
        .string(receipt.entry.outcome)
        .endObject();
    return jsonResponse(writer.text());
}

struct PreviewServer::Server {
    PreviewSource source;
    PushBoard pushes;
    GalleryCache galleryCache;
    std::atomic<bool> drawingPicture = false;
    PreviewRoutes routes;
    std::optional<std::string> problem;
    std::unique_ptr<PreviewTransport> transport;
};

PreviewServer::PreviewServer(PreviewSource source) : server_(std::make_unique<Server>()) {
    server_->source = std::move(source);
    server_->source.pushes = &server_->pushes;
    const PreviewSource& shown = server_->source;
    GalleryCache& cache = server_->galleryCache;
    PushBoard& pushes = server_->pushes;
    std::atomic<bool>& drawing = server_->drawingPicture;
    using Method = PreviewRoute::Method;
    server_->routes = {
        {Method::get, "/",
         [&shown, &cache](const RouteRequest& request) { return cachedGalleryResponse(shown, cache, request.query); }},
        {Method::get, R"(/bundle/([^/]+)\.png)",
         [&shown](const RouteRequest& request) {
             const std::optional<std::filesystem::path> file = bundleImageFile(shown.environment, request.captures[0]);
             return fileResponse(file ? platform::readWholeFile(*file) : std::nullopt, "image/png", "no such image\n");
         }},
        {Method::get, R"(/fonts/([a-z]+\.ttf))",
         [](const RouteRequest& request) {
             return fileResponse(servedFont(request.captures[0]), "font/ttf", "no such font\n");
         }},
        {Method::get, R"(/(preview\.(?:js|css)|fonts\.css))",
         [](const RouteRequest& request) {
             const std::string& file = request.captures[0];
             if ("/" + file == previewFontsPath) {
                 return PreviewResponse{200, "text/css; charset=utf-8", fontFaceCSS(FontSource::served)};
             }
             const std::optional<PreviewAsset> asset = previewAsset(file);
             return asset ? PreviewResponse{200, std::string(asset->contentType), std::string(asset->bytes)}
                          : plainTextResponse(404, "no such file\n");
         }},
        {Method::get, "/picture.png",
         [&shown, &drawing](const RouteRequest& request) { return pictureResponse(shown, request.query, drawing); }},
        {Method::post, "/intent",
         [&shown](const RouteRequest& request) {
             platform::Environment environment = shown.environment;
             if (!shown.fixedNow) environment.now = currentDate();
             return PreviewResponse{200, "application/json",
                                    intentAnswerJSON(performIntent(request.body, environment))};
         }},
        {Method::post, "/render",
         [&shown](const RouteRequest& request) { return editedStateResponse(shown, request.query, request.body); }},
        {Method::post, "/save",
         [&shown](const RouteRequest& request) { return saveStateResponse(shown, request.query, request.body); }},
        {Method::post, R"(/push/([^/]+))",
         [&shown, &pushes](const RouteRequest& request) {
             return pushResponse(shown, pushes, request.captures[0], request.body);
         },
         pushBodyLimit, "a push message takes at most " + std::to_string(pushBodyLimit) + " bytes here"},
    };
    if (const MakePreviewTransport make = loadTransportModule(previewModulePath().string(), server_->problem)) {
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
    const std::optional<int> bound = server_->transport->bind(previewHost, port);
    // Before it serves: the pages' push addresses name where it is reached.
    if (bound) server_->source.address = "http://" + std::string(previewHost) + ":" + std::to_string(*bound);
    return bound;
}

bool PreviewServer::run() {
    return server_->transport && server_->transport->run();
}

void PreviewServer::stop() {
    if (server_->transport) server_->transport->stop();
}

}  // namespace tarnwell::host
