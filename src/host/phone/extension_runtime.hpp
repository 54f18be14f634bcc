#pragma once

#include "extension/extension_entry.hpp"

#include <functional>
#include <variant>

namespace tarnwell::host {

// Starts the extension as the phone does, through its entry function, and hands `serve` the widget
// of type Widget that its bundle offers; false when the bundle offers none.
template <class Widget>
bool serveWith(const std::function<void(const Widget&)>& serve) {
    bool found = false;
    extensionMain([&](const TarnwellWorkoutActivityWidgetBundle& bundle) {
        for (const ExtensionWidget& widget : bundle.body()) {
            if (const auto* offered = std::get_if<Widget>(&widget)) {
                found = true;
                serve(*offered);
                return;
            }
        }
    });
    return found;
}

}  // namespace tarnwell::host
