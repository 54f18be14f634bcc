#include "host/preview/preview_edit.hpp"

#include "platform/json_reader.hpp"

namespace tarnwell::host {

platform::DecodeResult<PreviewEdit> decodePreviewEdit(std::string_view body) {
    return platform::json::decodeDocument<PreviewEdit>(body, [](platform::json::ObjectReader& reader) {
        PreviewEdit edit;
        edit.state = reader.optionalText("state");
        edit.attributes = reader.optionalText("attributes");
        edit.snapshot = reader.optionalText("snapshot");
        return edit;
    });
}

}  // namespace tarnwell::host
