#pragma once

// Finding elements in a view description, so a test can ask for what matters ("the button labelled
// Skip rest") instead of comparing whole trees.

#include "platform/ui/element.hpp"
#include "platform/ui/element_json.hpp"
#include "platform/ui/elements.hpp"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwell::testing {

using ElementTest = std::function<bool(const ui::Element&)>;

// Every element of the tree that passes `test`, depth first in drawing order, including the
// content of backgrounds.
inline void collect(const ui::Element& element, const ElementTest& test, std::vector<const ui::Element*>& found) {
    if (test(element)) found.push_back(&element);
    for (const ui::Modifier& modifier : element.modifiers) {
        if (const auto* background = std::get_if<ui::Background>(&modifier)) {
            for (const ui::Element& content : background->content) collect(content, test, found);
        }
    }
    for (const ui::Element& child : element.children) collect(child, test, found);
}

inline std::vector<const ui::Element*> findAll(const ui::Element& root, const ElementTest& test) {
    std::vector<const ui::Element*> found;
    collect(root, test, found);
    return found;
}

// The first element that passes `test`, or null.
inline const ui::Element* find(const ui::Element& root, const ElementTest& test) {
    const std::vector<const ui::Element*> found = findAll(root, test);
    return found.empty() ? nullptr : found.front();
}

template <class Kind>
ElementTest isKind() {
    return [](const ui::Element& element) { return std::holds_alternative<Kind>(element.content); };
}

inline ElementTest hasText(std::string text) {
    return [text = std::move(text)](const ui::Element& element) {
        const auto* shown = std::get_if<ui::Text>(&element.content);
        return shown != nullptr && shown->text == text;
    };
}

inline ElementTest hasLabel(std::string label) {
    return [label = std::move(label)](const ui::Element& element) { return element.accessibilityLabel == label; };
}

// The shown texts of the tree, in drawing order.
inline std::vector<std::string> texts(const ui::Element& root) {
    std::vector<std::string> shown;
    for (const ui::Element* element : findAll(root, isKind<ui::Text>())) {
        shown.push_back(std::get<ui::Text>(element->content).text);
    }
    return shown;
}

// The accessibility labels of the tree, in drawing order.
inline std::vector<std::string> labels(const ui::Element& root) {
    std::vector<std::string> found;
    for (const ui::Element* element :
         findAll(root, [](const ui::Element& e) { return e.accessibilityLabel.has_value(); })) {
        found.push_back(*element->accessibilityLabel);
    }
    return found;
}

// The element's first modifier of type M, if it has one.
template <class M>
std::optional<M> modifier(const ui::Element& element) {
    for (const ui::Modifier& candidate : element.modifiers) {
        if (const auto* found = std::get_if<M>(&candidate)) return *found;
    }
    return std::nullopt;
}

}  // namespace tarnwell::testing

namespace tarnwell::ui {

// Failing expectations show a tree as its JSON.
inline void PrintTo(const Element& element, std::ostream* out) {
    *out << toJSON(element);
}

}  // namespace tarnwell::ui
