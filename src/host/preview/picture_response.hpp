#pragma once

// "GET /picture.png": the picture that `render --format png` draws, of what the query names. The
// query names a state file by its name among those the preview was started with, never by a path:
//
//   state=NAME [presentation=all|lock-screen|expanded|compact|compact-leading|compact-trailing|minimal]
//   today=placeholder|snapshot|timeline [family=small|medium]
//   and with either: now (as for the gallery), stale=1, scale=1|2|3 (2 when absent)
//
// "compact" is the compact island with both its sides, as the gallery shows it.

#include "host/preview/preview_source.hpp"
#include "host/preview/transport/preview_transport.hpp"

#include <atomic>

namespace tarnwell::host {

// One picture at a time: each runs a Chromium of a few hundred megabytes for a few seconds.
// `drawing` is set while one is made; a request that finds it set is answered 503.
PreviewResponse pictureResponse(const PreviewSource& source, const QueryParameters& query, std::atomic<bool>& drawing);

}  // namespace tarnwell::host
