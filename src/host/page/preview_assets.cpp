#include "host/page/preview_assets.hpp"

namespace tarnwell::host {

std::optional<PreviewAsset> previewAsset(std::string_view file) {
    if (const std::optional<std::string_view> script = previewScriptFile(file)) {
        return PreviewAsset{"text/javascript; charset=utf-8", *script};
    }
    if (file == previewStylesheetPath.substr(1)) return PreviewAsset{"text/css; charset=utf-8", previewStylesheet()};
    return std::nullopt;
}

}  // namespace tarnwell::host
