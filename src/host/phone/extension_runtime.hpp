#pragma once

#include "extension/extension_entry.hpp"

#include <functional>
#include <variant>
#include <vector>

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

// The widgets the extension's bundle offers, in its order, as the phone lists them.
inline std::vector<ExtensionWidget> offeredWidgets() {
    std::vector<ExtensionWidget> offered;
    extensionMain([&](const TarnwellWorkoutActivityWidgetBundle& bundle) { offered = bundle.body(); });
    return offered;
}

}  // namespace tarnwell::host
