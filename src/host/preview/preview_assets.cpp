#include "host/preview/preview_assets.hpp"

namespace tarnwell::host {

std::optional<PreviewAsset> previewAsset(std::string_view file) {
    if (file == previewScriptPath.substr(1)) return PreviewAsset{"text/javascript; charset=utf-8", previewScript()};
    if (file == previewStylesheetPath.substr(1)) return PreviewAsset{"text/css; charset=utf-8", previewStylesheet()};
    return std::nullopt;
}

}  // namespace tarnwell::host
