/*
 * Gives the widget host its two ways in: a call that passes a fresh bundle to the runtime, and a
 * list declaring one intent.
 */
#include "extension/extension_entry.hpp"

namespace tarnwell {

int extensionMain(const WidgetRuntime& runtime) {
    runtime(TarnwellWorkoutActivityWidgetBundle{});
    return 0;
}

std::vector<DeclaredIntent> declaredIntents() {
    return {{
        TarnwellWorkoutActivityIntent::typeName,
        [](const platform::Environment& environment) { return TarnwellWorkoutActivityIntent::title(environment); },
    }};
}

}  // namespace tarnwell
