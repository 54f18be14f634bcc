#include "host/html/content/boxes.hpp"

namespace tarnwell::host {

ContainerBox buttonBox(const ui::Button& button, const TextEnvironment& environment, const HTMLRenderOptions& options) {
    ContainerBox label{{}, {Arrangement::layers}};
    Box& box = label.box;
    box.tag = "button";
    box.classes = environment.plainButtons ? "g button plain" : "g button bordered";
    box.attributes = attribute("type", "button") + attribute("data-intent", button.intent) +
                     attribute("data-payload", button.payload);
    if (options.intentMessage) {
        if (const std::optional<std::string> message = options.intentMessage(button)) {
            box.attributes += attribute("data-message", *message);
        }
    }
    return label;
}

}  // namespace tarnwell::host
