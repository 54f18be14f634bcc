#pragma once

// "POST /render" and "POST /save": the workbench's panes drawn and saved.

#include "host/preview/preview_source.hpp"
#include "host/preview/transport/preview_response.hpp"

#include <string>

namespace tarnwell::host {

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

}  // namespace tarnwell::host
