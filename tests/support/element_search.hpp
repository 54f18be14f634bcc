#pragma once

#include "platform/ui/element.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwell::testing {

// Every element of a tree, depth first, that satisfies `matches`; backgrounds are searched too.
inline void collect(const ui::Element& element, const std::function<bool(const ui::Element&)>& matches,
                    std::vector<const ui::Element*>& found) {
    if (matches(element)) found.push_back(&element);
    for (const ui::Modifier& modifier : element.modifiers) {
        if (const auto* background = std::get_if<ui::Background>(&modifier)) {
            for (const ui::Element& content : background->content) collect(content, matches, found);
        }
    }
    for (const ui::Element& child : element.children) collect(child, matches, found);
}

inline std::vector<const ui::Element*> findAll(const ui::Element& tree,
                                               const std::function<bool(const ui::Element&)>& matches) {
    std::vector<const ui::Element*> found;
    collect(tree, matches, found);
    return found;
}

// The texts of a tree, in order.
inline std::vector<std::string> texts(const ui::Element& tree) {
    std::vector<std::string> result;
    for (const ui::Element* element : findAll(tree, [](const ui::Element& e) {
             return std::holds_alternative<ui::Text>(e.content);
         })) {
        result.push_back(std::get<ui::Text>(element->content).text);
    }
    return result;
}

// The first element whose text is `text`.
inline const ui::Element* findText(const ui::Element& tree, const std::string& text) {
    const auto found = findAll(tree, [&](const ui::Element& e) {
        const auto* t = std::get_if<ui::Text>(&e.content);
        return t != nullptr && t->text == text;
    });
    return found.empty() ? nullptr : found.front();
}

// The elements of one kind of content (ui::Shape, ui::Button, ...).
template <class Content>
std::vector<const ui::Element*> findKind(const ui::Element& tree) {
    return findAll(tree, [](const ui::Element& e) { return std::holds_alternative<Content>(e.content); });
}

// The first modifier of a kind on an element.
template <class Modifier>
std::optional<Modifier> modifierOf(const ui::Element& element) {
    for (const ui::Modifier& modifier : element.modifiers) {
        if (const auto* found = std::get_if<Modifier>(&modifier)) return *found;
    }
    return std::nullopt;
}

}  // namespace tarnwell::testing
