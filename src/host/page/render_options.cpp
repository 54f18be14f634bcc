#include "host/page/render_options.hpp"

#include "host/html/bundle_image.hpp"
#include "host/phone/intent_answer.hpp"
#include "platform/base64.hpp"
#include "platform/file_read.hpp"
#include "platform/percent_encoding.hpp"

namespace tarnwell::host {

HTMLRenderOptions servedRenderOptions(platform::Date now) {
    HTMLRenderOptions options;
    options.now = now;
    options.imageAddress = [](std::string_view name) { return "bundle/" + platform::percentEncoded(name) + ".png"; };
    return options;
}

HTMLRenderOptions standaloneRenderOptions(const platform::Environment& environment) {
    HTMLRenderOptions options;
    options.now = environment.now;
    options.imageAddress = [environment](std::string_view name) -> std::string {
        const std::optional<std::filesystem::path> file = bundleImageFile(environment, name);
        const std::optional<std::string> bytes = file ? platform::readWholeFile(*file) : std::nullopt;
        return bytes ? "data:image/png;base64," + platform::base64Encoded(*bytes) : std::string();
    };
    options.intentMessage = [environment](const ui::Button& button) -> std::optional<std::string> {
        return performIntent(button.payload, environment).message;
    };
    return options;
}

}  // namespace tarnwell::host
