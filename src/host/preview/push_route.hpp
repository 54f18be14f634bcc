#pragma once

// "POST /push/NAME": a push message for the row of the state file NAME.json (docs/push.md).

#include "host/preview/preview_source.hpp"
#include "host/preview/push_board.hpp"
#include "host/preview/transport/preview_response.hpp"

#include <string>

namespace tarnwell::host {

// What a message posted to the row `name` did: 200 with {"outcome": "applied" or "dropped",
// "message": the log's line}, 422 for one that does not decode or is too large, 404 for a name that
// is no state file of the preview's, 413 for a body longer than `pushBodyLimit`.
PreviewResponse pushResponse(const PreviewSource& source, PushBoard& board, const std::string& name,
                             const std::string& body);

}  // namespace tarnwell::host
