#include "platform/property_list.hpp"

#include "platform/file_read.hpp"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace tarnwell::platform {

namespace {

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

PropertyListValue::Type typeOf(plist_t node) {
    using Type = PropertyListValue::Type;
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return Type::string;
        case PLIST_UINT: return Type::integer;
        case PLIST_REAL: return Type::real;
        case PLIST_BOOLEAN: return Type::boolean;
        case PLIST_DATE: return Type::date;
        case PLIST_DATA: return Type::data;
        case PLIST_ARRAY: return Type::array;
        case PLIST_DICT: return Type::dictionary;
        default: return Type::other;
    }
}

}  // namespace

std::optional<PropertyListValue> propertyListValue(const std::filesystem::path& file, std::string_view key) {
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes || bytes->empty() || bytes->size() > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    plist_t parsed = nullptr;
    plist_from_memory(bytes->data(), static_cast<std::uint32_t>(bytes->size()), &parsed);
    const PlistHandle root(parsed);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;

    const std::string terminatedKey(key);
    if (terminatedKey.find('\0') != std::string::npos) return std::nullopt;
    plist_t node = plist_dict_get_item(root.get(), terminatedKey.c_str());
    if (node == nullptr) return std::nullopt;

    PropertyListValue value{typeOf(node), {}};
    if (value.type == PropertyListValue::Type::string) {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        if (text == nullptr) return std::nullopt;
        value.string = text;
        std::free(text);
    }
    return value;
}

}  // namespace tarnwell::platform
