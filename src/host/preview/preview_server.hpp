#pragma once

// The preview gallery over HTTP, on the loopback interface only: the page at "/", its script and
// stylesheet at "/preview.js" (its modules under "/modules/") and "/preview.css", the bundle's images under "/bundle/",
// the stand-in fonts under "/fonts/", and "POST /intent", which performs a tapped button's intent with the payload in
// the request's body, and "POST /push/NAME", which takes a push message for the row of the state file NAME.json as the
// platform would (docs/push.md).

#include "host/preview/preview_query.hpp"
#include "host/preview/preview_transport.hpp"
#include "host/preview/push_board.hpp"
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
    // The containers folder is the user's own (not one the preview made), so that the Today
    // snapshot's pane may save into it.
    bool snapshotSavable = false;
    // The messages the rows have received (`POST /push/NAME`), and where the server is reached, for
    // the rows' push addresses; both set by the server.
    const PushBoard* pushes = nullptr;
    std::string address = {};
};

// The gallery for one request, with the controls its address carries; 400 for a control that names
// what the preview does not have (a moment that is not a time, a state file it was not given).
PreviewResponse galleryResponse(const PreviewSource& source, const GalleryControls& controls);

// What the page's panes hold (preview_edit.hpp), drawn with the page's controls: a state and its
// attributes for the row the query's "state" names ({"html": the row's frames}), or the Today
// snapshot ({"html": the Today section's rows}, drawn from a container of the request's own). A
// document that does not decode gives {"document": ..., "path": ..., "message": ...}: which pane,
// the decoder's key path and the whole reason.
PreviewResponse editedStateResponse(const PreviewSource& source, const QueryParameters& query, const std::string& body);

// Saves a pane's document: with "document=snapshot" into the Today snapshot file of a containers
// folder of the user's (403 for the preview's own), else into the state file the query's "state"
// names, which must be one the preview was started with (403 for any other name). Either must
// decode (422).
PreviewResponse saveStateResponse(const PreviewSource& source, const QueryParameters& query, const std::string& body);

// What a message posted to the row `name` did: 200 with {"outcome": "applied" or "dropped",
// "message": the log's line}, 422 for one that does not decode or is too large, 404 for a name that
// is no state file of the preview's, 413 for a body longer than `pushBodyLimit`.
PreviewResponse pushResponse(const PreviewSource& source, PushBoard& board, const std::string& name,
                             const std::string& body);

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
