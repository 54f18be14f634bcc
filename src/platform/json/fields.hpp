#pragma once

// A record's JSON object as one list of members, in the order the decoder reads them. The decoder
// walks the list to read a record, the writer to write one, the schema writer to describe one, and
// the checker to check a document without reading it (as a table of rules), so a member added to
// the list is read, written, described and checked alike. Record equality and hashing walk it too
// (`member_equality.hpp`).

#include "platform/date.hpp"
#include "platform/identifier.hpp"
#include "platform/json/check.hpp"
#include "platform/json/reader.hpp"
#include "platform/json/schema.hpp"
#include "platform/json/writer.hpp"
#include "platform/raw_value.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwell::platform::json {

// A record with a JSON object form specialises this with its name and its members, in the order
// they are read (a document that breaks several rules reports the first member in this order):
//
//     static constexpr std::string_view name = "WorkoutActivityValues";
//     static constexpr auto members = std::tuple{
//         member("weight", &WorkoutActivityValues::weight),
//         member("reps", &WorkoutActivityValues::reps), ...};
//
// A member of type std::optional<V> is optional (missing and null alike mean absent); any other is
// required. Keys that are not listed are ignored. An optional member is written only when present.
// Members are written in the list's order, unless the list says otherwise:
//
//     static constexpr WrittenOrder written = WrittenOrder::keysAscending;
template <class Record>
struct ObjectMembers;

enum class WrittenOrder { listed, keysAscending };

template <class Record>
concept JSONObjectRecord = requires {
    ObjectMembers<Record>::name;
    ObjectMembers<Record>::members;
};

// How a value of type V is read from a member, written and described in a schema. A form provides
//     static V read(ObjectReader&, std::string_view key);                    (for required members)
//     static std::optional<V> readOptional(ObjectReader&, std::string_view key);  (for optional ones)
//     static void write(Writer&, const V&);                     writes the value after its key
//     static void describe(SchemaWriter&, Nullable nullable);   writes the member's schema object
// The forms below cover the shared scalar types, raw-value enumerations, nested records and arrays
// of records; a member whose JSON form differs from its type's names its own form (`memberAs`).
template <class V>
struct ValueForm;

template <JSONObjectRecord Record>
Record readObject(ObjectReader& reader);

template <JSONObjectRecord Record>
void writeObject(Writer& writer, const Record& record);

template <JSONObjectRecord Record>
void describeObject(SchemaWriter& schema);

// The rules of Record's members, for `checkDocument`.
template <JSONObjectRecord Record>
struct RulesOf;

namespace detail {

template <class T>
struct Optional : std::false_type {
    using Value = T;
};
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using Value = T;
};

inline void describeWithText(SchemaWriter& schema, std::string_view type, Nullable nullable,
                             std::string_view description) {
    schema.out().beginObject();
    schema.type(type, nullable);
    if (!description.empty()) schema.out().key("description").string(description);
    schema.out().endObject();
}

}  // namespace detail

template <class Record, class Field, class Form>
struct Member {
    using Value = typename detail::Optional<Field>::Value;
    static constexpr bool required = !detail::Optional<Field>::value;

    std::string_view key;
    Field Record::*field;
    // The key as the writer takes a literal: looked at once, when the member table is made.
    Literal jsonKey = Literal::of(key);

    void read(ObjectReader& reader, Record& record) const {
        if constexpr (required) {
            record.*field = Form::read(reader, key);
        } else {
            record.*field = Form::readOptional(reader, key);
        }
    }

    void write(Writer& writer, const Record& record) const {
        if constexpr (required) {
            Form::write(writer.key(jsonKey), record.*field);
        } else if (const auto& value = record.*field) {
            Form::write(writer.key(jsonKey), *value);
        }
    }

    static void describe(SchemaWriter& schema) { Form::describe(schema, required ? Nullable::no : Nullable::yes); }

    // What the member must hold, for checking a document without reading it (`checkDocument`).
    constexpr MemberRule rule() const { return Form::rule(key, required); }
};

// A member read in the form of its type.
template <class Record, class Field>
constexpr auto member(std::string_view key, Field Record::*field) {
    return Member<Record, Field, ValueForm<typename detail::Optional<Field>::Value>>{key, field};
}

// A member read in a form of its own.
template <class Form, class Record, class Field>
constexpr auto memberAs(std::string_view key, Field Record::*field) {
    return Member<Record, Field, Form>{key, field};
}

template <>
struct ValueForm<std::string> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::text, .required = required};
    }
    static std::string read(ObjectReader& r, std::string_view key) { return r.text(key); }
    static std::optional<std::string> readOptional(ObjectReader& r, std::string_view key) {
        return r.optionalText(key);
    }
    static void write(Writer& w, const std::string& value) { w.string(value); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        detail::describeWithText(schema, "string", nullable, "");
    }
};

template <>
struct ValueForm<double> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::number, .required = required};
    }
    static double read(ObjectReader& r, std::string_view key) { return r.number(key); }
    static std::optional<double> readOptional(ObjectReader& r, std::string_view key) { return r.optionalNumber(key); }
    static void write(Writer& w, double value) { w.number(value); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        detail::describeWithText(schema, "number", nullable, "any JSON number that a double holds: finite");
    }
};

template <>
struct ValueForm<std::int64_t> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::integer, .required = required};
    }
    static std::int64_t read(ObjectReader& r, std::string_view key) { return r.integer(key); }
    static std::optional<std::int64_t> readOptional(ObjectReader& r, std::string_view key) {
        return r.optionalInteger(key);
    }
    static void write(Writer& w, std::int64_t value) { w.integer(value); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        schema.out().beginObject();
        schema.type("integer", nullable);
        schema.out().key("minimum").integer(std::numeric_limits<std::int64_t>::min());
        schema.out().key("maximum").integer(std::numeric_limits<std::int64_t>::max());
        schema.out().key("description").string("a whole number in the signed 64-bit range; 2.0 and 1e2 are whole");
        schema.out().endObject();
    }
};

template <>
struct ValueForm<bool> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::boolean, .required = required};
    }
    static bool read(ObjectReader& r, std::string_view key) { return r.boolean(key); }
    static std::optional<bool> readOptional(ObjectReader& r, std::string_view key) { return r.optionalBoolean(key); }
    static void write(Writer& w, bool value) { w.boolean(value); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        detail::describeWithText(schema, "boolean", nullable, "");
    }
};

template <>
struct ValueForm<Identifier> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::identifier, .required = required};
    }
    static Identifier read(ObjectReader& r, std::string_view key) { return r.identifier(key); }
    static std::optional<Identifier> readOptional(ObjectReader& r, std::string_view key) {
        return r.optionalIdentifier(key);
    }
    // In upper case. The text is hexadecimal digits and hyphens, which JSON takes as they are, so
    // it goes out in its quotes as one copy rather than through the escaping.
    static void write(Writer& w, const Identifier& value) {
        const Identifier::UUIDText text = value.uuidText();
        std::array<char, 38> quoted;
        quoted.front() = '"';
        std::ranges::copy(text.characters, quoted.begin() + 1);
        quoted.back() = '"';
        w.json(std::string_view(quoted.data(), quoted.size()));
    }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        schema.out().beginObject();
        schema.type("string", nullable);
        schema.out().key("pattern").string(
            "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$");
        schema.out()
            .key("description")
            .string("a UUID, hyphenated 8-4-4-4-12, digits of either case; written in upper case");
        schema.out().endObject();
    }
};

// Seconds since 2001-01-01T00:00:00Z.
template <>
struct ValueForm<Date> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::number, .required = required};
    }
    static Date read(ObjectReader& r, std::string_view key) { return r.date(key); }
    static std::optional<Date> readOptional(ObjectReader& r, std::string_view key) { return r.optionalDate(key); }
    static void write(Writer& w, Date value) { w.number(value.secondsSinceReferenceDate); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        detail::describeWithText(schema, "number", nullable,
                                 "a date: seconds since 2001-01-01T00:00:00Z, fraction allowed; must be finite");
    }
};

// A text that is one of the raw values of E, case-sensitive.
template <class E>
requires std::is_enum_v<E>
struct ValueForm<E> {
    static bool isRawValue(std::string_view text) { return fromRawValue<E>(text).has_value(); }
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key,
                .kind = MemberRule::Kind::text,
                .required = required,
                .accepts = isRawValue,
                .refusal = DecodeReason::unknownValue,
                .known = rawValuesListed<E>};
    }
    static E read(ObjectReader& r, std::string_view key) { return r.rawValue<E>(key); }
    static std::optional<E> readOptional(ObjectReader& r, std::string_view key) { return r.optionalRawValue<E>(key); }
    static void write(Writer& w, E value) { w.string(rawValue(value)); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        Writer& out = schema.out();
        out.beginObject().key("enum").beginArray();
        for (const auto& [value, raw] : RawValueTable<E>::entries) out.string(raw);
        if (nullable == Nullable::yes) out.null();
        out.endArray().endObject();
    }
};

template <JSONObjectRecord Record>
struct ValueForm<Record> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::object, .required = required, .record = &RulesOf<Record>::rules};
    }
    static Record read(ObjectReader& r, std::string_view key) { return r.object<Record>(key, readObject<Record>); }
    static std::optional<Record> readOptional(ObjectReader& r, std::string_view key) {
        return r.optionalObject<Record>(key, readObject<Record>);
    }
    static void write(Writer& w, const Record& value) { writeObject(w, value); }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        schema.reference(ObjectMembers<Record>::name, describeObject<Record>, nullable);
    }
};

// A required array whose elements are objects of one record.
template <JSONObjectRecord Record>
struct ValueForm<std::vector<Record>> {
    static constexpr MemberRule rule(std::string_view key, bool required) {
        return {.key = key, .kind = MemberRule::Kind::objects, .required = required, .record = &RulesOf<Record>::rules};
    }
    static std::vector<Record> read(ObjectReader& r, std::string_view key) {
        return r.objects<Record>(key, readObject<Record>);
    }
    static void write(Writer& w, const std::vector<Record>& values) {
        w.beginArray();
        for (const Record& value : values) writeObject(w, value);
        w.endArray();
    }
    static void describe(SchemaWriter& schema, Nullable nullable) {
        schema.out().beginObject();
        schema.type("array", nullable);
        schema.out().key("items");
        schema.reference(ObjectMembers<Record>::name, describeObject<Record>, Nullable::no);
        schema.out().endObject();
    }
};

// Reads every member in the list's order; the first failure stops the reading of the document.
template <JSONObjectRecord Record>
Record readObject(ObjectReader& reader) {
    Record record;
    std::apply([&](const auto&... members) { (members.read(reader, record), ...); }, ObjectMembers<Record>::members);
    return record;
}

namespace detail {

// The positions in Record's member list in the order they are written.
template <JSONObjectRecord Record>
constexpr auto writtenOrder() {
    constexpr auto& members = ObjectMembers<Record>::members;
    constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(members)>>;
    std::array<std::size_t, count> order{};
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    if constexpr (requires { ObjectMembers<Record>::written; }) {
        if (ObjectMembers<Record>::written == WrittenOrder::keysAscending) {
            const auto keys = std::apply(
                [](const auto&... listed) { return std::array<std::string_view, count>{listed.key...}; }, members);
            std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        }
    }
    return order;
}

template <JSONObjectRecord Record>
inline constexpr auto writtenOrderOf = writtenOrder<Record>();

}  // namespace detail

template <JSONObjectRecord Record>
void writeObject(Writer& writer, const Record& record) {
    writer.beginObject();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (std::get<detail::writtenOrderOf<Record>[I]>(ObjectMembers<Record>::members).write(writer, record), ...);
    }
    (std::make_index_sequence<detail::writtenOrderOf<Record>.size()>{});
    writer.endObject();
}

template <JSONObjectRecord Record>
struct RulesOf {
    static constexpr auto members =
        std::apply([](const auto&... listed) { return std::array<MemberRule, sizeof...(listed)>{listed.rule()...}; },
                   ObjectMembers<Record>::members);
    static_assert(members.size() <= RecordRules::largest);
    static_assert(
        [] {
            for (std::size_t i = 0; i < members.size(); ++i) {
                for (std::size_t j = i + 1; j < members.size(); ++j) {
                    if (members[i].key == members[j].key) return false;
                }
            }
            return true;
        }(),
        "each key is listed once: a check finds a key's member by the key alone");
    static constexpr RecordRules rules = RecordRules::of(members);
};

// Whether a document decodes as Record, and if not its first failure, exactly as decoding it with
// `readObject<Record>` would report it; faster, since no record is made.
template <JSONObjectRecord Record>
std::optional<DecodeError> checkDocument(const DocumentText& text) {
    return checkDocument(text, RulesOf<Record>::rules);
}

// The members of an object schema for Record, without the braces: its title, "type": "object",
// "properties", "required" and "additionalProperties": true (other keys are ignored).
template <JSONObjectRecord Record>
void describeObjectMembers(SchemaWriter& schema) {
    Writer& out = schema.out();
    out.key("title").string(ObjectMembers<Record>::name);
    out.key("type").string("object");
    out.key("properties").beginObject();
    std::apply([&](const auto&... members) { ((out.key(members.key), members.describe(schema)), ...); },
               ObjectMembers<Record>::members);
    out.endObject();
    out.key("required").beginArray();
    std::apply([&](const auto&... members) { ((members.required ? (void)out.string(members.key) : (void)0), ...); },
               ObjectMembers<Record>::members);
    out.endArray();
    out.key("additionalProperties").boolean(true);
}

template <JSONObjectRecord Record>
void describeObject(SchemaWriter& schema) {
    schema.out().beginObject();
    describeObjectMembers<Record>(schema);
    schema.out().endObject();
}

}  // namespace tarnwell::platform::json
