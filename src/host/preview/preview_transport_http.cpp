#include "host/preview/preview_transport.hpp"

#include <httplib.h>

namespace tarnwell::host {

namespace {

// The longest request body read; far above the longest payload the intent reads at all.
constexpr std::size_t maximumBody = 64 * 1024;

void answer(httplib::Response& response, const PreviewResponse& content) {
    response.status = content.status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(content.body, content.contentType.c_str());
}

class HTTPTransport final : public PreviewTransport {
public:
    explicit HTTPTransport(const PreviewRoutes& routes) {
        http_.set_payload_max_length(maximumBody);
        // Address reuse lets a stopped preview start again at once; unlike the library's default, no
        // port sharing, so a second preview on a port in use fails instead of taking half its requests.
        http_.set_socket_options([](socket_t socket) {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.set_keep_alive_timeout(1);

        http_.Get("/", [&routes](const httplib::Request& request, httplib::Response& response) {
            const std::optional<std::string> now =
                request.has_param("now") ? std::optional(request.get_param_value("now")) : std::nullopt;
            answer(response, routes.gallery(now, request.get_param_value("stale")));
        });
        http_.Get(R"(/bundle/([^/]+)\.png)", [&routes](const httplib::Request& request, httplib::Response& response) {
            answer(response, routes.bundleImage(request.matches[1].str()));
        });
        http_.Get(R"(/fonts/([a-z]+\.ttf))", [&routes](const httplib::Request& request, httplib::Response& response) {
            answer(response, routes.font(request.matches[1].str()));
        });
        http_.Get(R"(/(preview\.(?:js|css)))", [&routes](const httplib::Request& request, httplib::Response& response) {
            answer(response, routes.asset(request.matches[1].str()));
        });
        http_.Post("/intent", [&routes](const httplib::Request& request, httplib::Response& response) {
            answer(response, routes.intent(request.body));
        });
    }

    std::optional<int> bind(const char* host, int port) override {
        if (port < 0 || port > 65535) return std::nullopt;
        if (port == 0) {
            const int bound = http_.bind_to_any_port(host);
            return bound > 0 ? std::optional(bound) : std::nullopt;
        }
        return http_.bind_to_port(host, port) ? std::optional(port) : std::nullopt;
    }

    bool run() override { return http_.listen_after_bind(); }

    void stop() override { http_.stop(); }

private:
    httplib::Server http_;
};

}  // namespace

}  // namespace tarnwell::host

extern "C" __attribute__((visibility("default"))) tarnwell::host::PreviewTransport* tarnwellMakePreviewTransport(
    const tarnwell::host::PreviewRoutes* routes) {
    if (routes == nullptr) return nullptr;
    try {
        return new tarnwell::host::HTTPTransport(*routes);
    } catch (...) {
        return nullptr;
    }
}
