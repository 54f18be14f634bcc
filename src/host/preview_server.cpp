#include "host/preview_server.hpp"

#include "host/bundle_image.hpp"
#include "host/date_label.hpp"
#include "host/intent_answer.hpp"
#include "host/preview_fonts.hpp"
#include "host/preview_gallery.hpp"
#include "host/preview_page.hpp"
#include "host/render_options.hpp"
#include "host/time_argument.hpp"
#include "platform/file_read.hpp"

#include <httplib.h>

namespace tarnwell::host {

namespace {

// The longest request body read; far above the longest payload the intent reads at all.
constexpr std::size_t maximumBody = 64 * 1024;

bool isSet(const std::string& flag) { return flag == "1" || flag == "true" || flag == "on"; }

void answer(httplib::Response& response, const PreviewResponse& content) {
    response.status = content.status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(content.body, content.contentType.c_str());
}

}  // namespace

PreviewResponse galleryResponse(const PreviewSource& source, const std::optional<std::string>& now, bool stale) {
    platform::Environment environment = source.environment;
    if (!source.fixedNow) environment.now = currentDate();
    if (now && !now->empty()) {
        const std::optional<platform::Date> asked = parseTimeArgument(*now);
        if (!asked) {
            return {400, "text/plain; charset=utf-8",
                    "now: not a time: seconds since 2001 or ISO 8601 with a zone, such as 2025-01-31T07:27:30Z\n"};
        }
        environment.now = *asked;
    }
    PreviewPage page;
    page.title = "Tarnwell widget preview";
    page.now = environment.now;
    page.nowLabel = dateLabel(environment.now, environment.calendar) + (stale ? ", with the states stale" : "");
    page.control = PreviewControl{now.value_or(""), stale};
    page.fonts = FontSource::served;
    page.sections = gallerySections(environment, {source.stateFiles, stale}, servedRenderOptions(environment.now));
    return {200, "text/html; charset=utf-8", previewPageHTML(page)};
}

struct PreviewServer::Server {
    PreviewSource source;
    httplib::Server http;
};

PreviewServer::PreviewServer(PreviewSource source) : server_(std::make_unique<Server>()) {
    server_->source = std::move(source);
    httplib::Server& http = server_->http;
    const PreviewSource& shown = server_->source;
    http.set_payload_max_length(maximumBody);
    // Address reuse lets a stopped preview start again at once; unlike the library's default, no
    // port sharing, so a second preview on a port in use fails instead of taking half its requests.
    http.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_keep_alive_timeout(1);

    http.Get("/", [&shown](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> now =
            request.has_param("now") ? std::optional(request.get_param_value("now")) : std::nullopt;
        answer(response, galleryResponse(shown, now, isSet(request.get_param_value("stale"))));
    });
    http.Get(R"(/bundle/([^/]+)\.png)", [&shown](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::filesystem::path> file = bundleImageFile(shown.environment, request.matches[1].str());
        const std::optional<std::string> bytes = file ? platform::readWholeFile(*file) : std::nullopt;
        answer(response, bytes ? PreviewResponse{200, "image/png", *bytes}
                               : PreviewResponse{404, "text/plain; charset=utf-8", "no such image\n"});
    });
    http.Get(R"(/fonts/([a-z]+\.ttf))", [](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> bytes = servedFont(request.matches[1].str());
        answer(response, bytes ? PreviewResponse{200, "font/ttf", *bytes}
                               : PreviewResponse{404, "text/plain; charset=utf-8", "no such font\n"});
    });
    http.Post("/intent", [&shown](const httplib::Request& request, httplib::Response& response) {
        platform::Environment environment = shown.environment;
        if (!shown.fixedNow) environment.now = currentDate();
        answer(response, {200, "application/json", intentAnswerJSON(performIntent(request.body, environment))});
    });
}

PreviewServer::~PreviewServer() = default;

std::optional<int> PreviewServer::bind(int port) {
    if (port < 0 || port > 65535) return std::nullopt;
    if (port == 0) {
        const int bound = server_->http.bind_to_any_port(previewHost);
        return bound > 0 ? std::optional(bound) : std::nullopt;
    }
    return server_->http.bind_to_port(previewHost, port) ? std::optional(port) : std::nullopt;
}

bool PreviewServer::run() { return server_->http.listen_after_bind(); }

void PreviewServer::stop() { server_->http.stop(); }

}  // namespace tarnwell::host
