#pragma once

// What the served gallery's panes post to be drawn: the texts of the documents they hold, as one
// JSON object, so that a row is drawn from its state and its attributes as both stand.

#include "platform/decode_error.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::host {

struct PreviewEdit {
    // A row's state and, when its pane was opened, its attributes.
    std::optional<std::string> state;
    std::optional<std::string> attributes;
    // The Today widget's snapshot file.
    std::optional<std::string> snapshot;
};

// {"state": TEXT, "attributes": TEXT} or {"snapshot": TEXT}; other members are ignored.
platform::DecodeResult<PreviewEdit> decodePreviewEdit(std::string_view body);

}  // namespace tarnwell::host
