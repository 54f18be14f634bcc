#pragma once

// The HTTP side of the preview, kept in a module of its own (preview_transport_http.cpp) that the
// host loads only when it serves a preview: the HTTP library brings TLS and compression libraries
// whose loading would cost every other command of the host several megabytes and milliseconds.
// Only plain types cross between the two.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwell::host {

struct PreviewResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    // Further header fields, such as Content-Disposition.
    std::vector<std::pair<std::string, std::string>> headers = {};
};

// A plain-text answer, such as a refusal that says why.
inline PreviewResponse plainTextResponse(int status, std::string text) {
    return {status, "text/plain; charset=utf-8", std::move(text)};
}

// A request's query parameters, decoded; a name may come more than once.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// What the server answers on each route.
struct PreviewRoutes {
    // "GET /": by the query's parameters.
    std::function<PreviewResponse(const QueryParameters& query)> gallery;
    // "GET /bundle/NAME.png" by NAME, and "GET /fonts/NAME.ttf" by NAME.ttf.
    std::function<PreviewResponse(const std::string& name)> bundleImage;
    std::function<PreviewResponse(const std::string& file)> font;
    // "GET /preview.js", "GET /modules/NAME.js" and "GET /preview.css", by the file's path.
    std::function<PreviewResponse(const std::string& file)> asset;
    // "POST /intent", by the request's body.
    std::function<PreviewResponse(const std::string& body)> intent;
    // "POST /render" and "POST /save": a state as the page's editor holds it (the body), for the
    // row the query names, with the page's controls.
    std::function<PreviewResponse(const QueryParameters& query, const std::string& body)> render;
    std::function<PreviewResponse(const QueryParameters& query, const std::string& body)> save;
    // "POST /push/NAME", by NAME and the request's body.
    std::function<PreviewResponse(const std::string& name, const std::string& body)> push;
    // The longest body it takes: a longer one is refused as soon as its length is known.
    std::size_t pushBodyLimit = 0;
    // "GET /picture.png", by its query parameters.
    std::function<PreviewResponse(const QueryParameters& query)> picture;
};

class PreviewTransport {
public:
    virtual ~PreviewTransport() = default;
    // Binds to `host` at `port`, or at a free port for 0; the port, or none when it cannot.
    virtual std::optional<int> bind(const char* host, int port) = 0;
    // Serves until `stop`; false when it could not serve at all.
    virtual bool run() = 0;
    // From any thread; `run` returns soon after.
    virtual void stop() = 0;
};

// The module's one entry: a transport that answers with `routes`, which must outlive it.
using MakePreviewTransport = PreviewTransport* (*)(const PreviewRoutes* routes);
inline constexpr const char* makePreviewTransportSymbol = "tarnwellMakePreviewTransport";

}  // namespace tarnwell::host
