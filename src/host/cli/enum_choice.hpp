#pragma once

#include "platform/raw_value.hpp"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwell::host {

// A transformer that reads one of `names` into the enumeration value it stands for, so that a
// command receives the value, never the text; anything else is refused with the names listed.
template <class E>
CLI::Validator enumChoice(const std::vector<std::pair<std::string_view, E>>& names) {
    std::string list;
    for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(entry.first);
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    return CLI::Validator(
        [table, list](std::string& text) -> std::string {
            for (const auto& [name, value] : table) {
                if (name != text) continue;
                text = std::to_string(static_cast<std::underlying_type_t<E>>(value));
                return {};
            }
            return text + " is not one of " + list;
        },
        "{" + list + "}");
}

// The same, by the enumeration's raw values.
template <class E>
CLI::Validator rawValueChoice() {
    std::vector<std::pair<std::string_view, E>> names;
    for (const auto& [value, raw] : platform::RawValueTable<E>::entries) names.emplace_back(raw, value);
    return enumChoice(names);
}

// The Today widget's families by the names the command line uses: small and medium.
CLI::Validator widgetFamilyChoice();

// The documents the extension reads by the names the command line uses: state, attributes,
// command and snapshot.
CLI::Validator contractDocumentChoice();

}  // namespace tarnwell::host
