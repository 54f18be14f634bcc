#include "host/html/content/boxes.hpp"

namespace tarnwell::host {

Box textBox(const ui::Text& text, const TextEnvironment& environment) {
    return styledText("text", text.text, environment,
                      environment.monospacedDigit ? TextWrapping::never : TextWrapping::betweenWords);
}

}  // namespace tarnwell::host
