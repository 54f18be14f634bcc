#pragma once

// The preview gallery over HTTP, on the loopback interface only: the page at "/", its script and
// stylesheet at "/preview.js" (its modules under "/modules/") and "/preview.css", the bundle's images under "/bundle/",
// the stand-in fonts under "/fonts/", and "POST /intent", which performs a tapped button's intent with the payload in
// the request's body, and "POST /push/NAME", which takes a push message for the row of the state file NAME.json as the
// platform would (docs/push.md).

#include "host/page/preview_query.hpp"
#include "host/preview/preview_source.hpp"
#include "host/preview/push_board.hpp"
#include "host/preview/transport/preview_transport.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tarnwell::host {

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
