#pragma once

// The preview gallery over HTTP, on the loopback interface only: the page at "/", its script and
// stylesheet at "/preview.js" and "/preview.css", the bundle's images under "/bundle/", the stand-in
// fonts under "/fonts/", and "POST /intent", which performs a tapped button's intent with the
// payload in the request's body.

#include "host/preview/preview_query.hpp"
#include "host/preview/preview_transport.hpp"
#include "platform/environment.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

struct PreviewSource {
    // The world of every request; its time is the clock's at each request unless `fixedNow`.
    platform::Environment environment;
    bool fixedNow = false;
    std::vector<std::string> stateFiles;
    // The moment the states are shown at when the page asks for none (the Today widget keeps the
    // environment's); none for the environment's.
    std::optional<platform::Date> statesMoment;
};

// The gallery for one request, with the controls its address carries; 400 for a control that names
// what the preview does not have (a moment that is not a time, a state file it was not given).
PreviewResponse galleryResponse(const PreviewSource& source, const GalleryControls& controls);

// A state as the page's editor holds it, drawn for the row the query's "state" names with the
// page's controls: {"html": the row's frames}, or {"path": ..., "message": ...} for a state that
// does not decode (the decoder's key path and the whole reason).
PreviewResponse editedStateResponse(const PreviewSource& source, const QueryParameters& query, const std::string& body);

// Saves an edited state into the state file the query's "state" names, which must be one the
// preview was started with (403 for any other name) and must decode (422).
PreviewResponse saveStateResponse(const PreviewSource& source, const QueryParameters& query, const std::string& body);

// The address the server listens on.
inline constexpr const char* previewHost = "127.0.0.1";

class PreviewServer {
public:
    explicit PreviewServer(PreviewSource source);
    ~PreviewServer();
    PreviewServer(const PreviewServer&) = delete;
    PreviewServer& operator=(const PreviewServer&) = delete;

    // Why the server cannot serve at all (its HTTP module cannot be loaded); none when it can.
    const std::optional<std::string>& unavailable() const;
    // Binds to `previewHost` at `port`, or at a free port for 0; the port, or none when it cannot.
    std::optional<int> bind(int port);
    // Serves until `stop`; false when it could not serve at all.
    bool run();
    // From any thread; `run` returns soon after.
    void stop();

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace tarnwell::host
