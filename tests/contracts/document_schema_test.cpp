/*
 * Checks the JSON Schema texts of the contract documents by searching them for literal fragments.
 * The schemas are not parsed, so key order and spacing inside a fragment matter, and a change in
 * how they are laid out fails these tests too. The tests cover names and required keys, then the
 * way different kinds of value are expressed, then the lookup of documents by name.
 */
#include "contracts/document_schema.hpp"

#include <gtest/gtest.h>

namespace tarnwell::contracts {
namespace {

// The search resumes one character after each match, so overlapping matches count too.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

TEST(DocumentSchema, EachDocumentIsItsRecordWithTheRequiredKeysOfTheContract) {
    struct Case {
        ContractDocument document;
        std::string root;
        // The required keys of the root and of each nested record, as the schema lists them.
        std::vector<std::string> requiredLists;
    };
    // A fragment that closes a "required" list with its bracket holds the list entire: a key
    // added, dropped or moved changes the text. The others pin record names, enumerations and the
    // start of a member's type.
    const Case cases[] = {
        {ContractDocument::state,
         "WorkoutActivityState",
         {R"("required":["ownerID","editorID","scopeID","revisionID","draftFingerprint","workoutName","startedAt","isLbs","isCompleted"])",
          R"("WorkoutActivitySet":{"title":"WorkoutActivitySet")",
          R"("required":["exerciseID","setID","exerciseName","ordinal","totalSets","kind","entered","previous","displayLine","displaySource","canComplete"])",
          R"("WorkoutActivityValues":{"title":"WorkoutActivityValues","type":"object","properties":{"weight":)",
          R"("required":[],"additionalProperties":true})", R"("required":["letter","round","rounds"])",
          R"("required":["exerciseID","exerciseName","deadline","totalSeconds"])"}},
        {ContractDocument::attributes,
         "NativeWorkoutActivityAttributes",
         {R"("required":["ownerID","editorID","scopeID"])"}},
        {ContractDocument::command,
         "WorkoutActivityCommand",
         {R"("required":["ownerID","editorID","scopeID","revisionID","draftFingerprint","action","exerciseID"])",
          R"("action":{"enum":["completeSet","skipRest","addRest","subtractRest"]})",
          R"("setID":{"type":["string","null"],"pattern":)"}},
        {ContractDocument::snapshot,
         "TodayWidgetSnapshot",
         {R"("days":{"type":"array","items":{"$ref":"#/$defs/TodayWidgetSnapshotDay"}})", R"("required":["days"])",
          R"("required":["date","kind","eyebrow","title","detail","shortDetail","photo","weekDone","weekTotal"])",
          R"("colour":{"type":["integer","null"],"minimum":0,"maximum":4294967295,)",
          R"("kind":{"enum":["workout","recorded","rest","planOff"]})", R"("photo":{"enum":["chalk","walk","rack"]})"}},
    };
    for (const Case& c : cases) {
        const std::string schema = documentSchema(c.document);
        // rfind with position 0 tries only the start of the text, so this is a prefix test.
        EXPECT_EQ(
            schema.rfind(R"({"$schema":"https://json-schema.org/draft/2020-12/schema","title":")" + c.root + "\"", 0),
            0u)
            << schema;
        // Exactly one occurrence is wanted: 0 would mean a changed or lost part, 2 a record
        // written out twice.
        for (const std::string& part : c.requiredLists) EXPECT_EQ(count(schema, part), 1u) << part << "\n" << schema;
    }
}

TEST(DocumentSchema, SaysWhatTheDecoderReadsOfEachType) {
    const std::string state = documentSchema(ContractDocument::state);
    // Optional members allow null; integers are bounded to 64 bits; identifiers take either case.
    EXPECT_NE(
        state.find(
            R"("setsDone":{"type":["integer","null"],"minimum":-9223372036854775808,"maximum":9223372036854775807,)"),
        std::string::npos);
    // A member that is not optional has a single type name, where the optional one above has a
    // list with null.
    EXPECT_NE(
        state.find(R"("ordinal":{"type":"integer","minimum":-9223372036854775808,"maximum":9223372036854775807,)"),
        std::string::npos);
    EXPECT_NE(
        state.find(
            R"("editorID":{"type":"string","pattern":"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$")"),
        std::string::npos);
    // An optional enumeration lists null among its values, and the optional record below is an
    // anyOf with a null type, in place of the type list used for optional integers.
    EXPECT_NE(
        state.find(
            R"("linkEnvironment":{"enum":["tarnwell-kestrel-sandbox","tarnwell-kestrel-preview","tarnwell",null]})"),
        std::string::npos);
    EXPECT_NE(state.find(R"("rest":{"anyOf":[{"$ref":"#/$defs/WorkoutActivityRest"},{"type":"null"}]})"),
              std::string::npos);
    // Dates are plain numbers whose zero depends on the document: 2001 in the state, 1970 in the
    // snapshot. The two lie 978307200 seconds apart, so a value must not be carried over
    // unchanged.
    EXPECT_NE(state.find(R"("startedAt":{"type":"number","description":"a date: seconds since 2001-01-01T00:00:00Z)"),
              std::string::npos);
    EXPECT_NE(documentSchema(ContractDocument::snapshot)
                  .find(R"("date":{"type":"number","description":"a date: seconds since 1970-01-01T00:00:00Z)"),
              std::string::npos);
    // A record referred to from two places is defined once; every object lets other keys through.
    EXPECT_EQ(count(state, R"("WorkoutActivitySet":{)"), 1u);
    EXPECT_EQ(count(state, R"("$ref":"#/$defs/WorkoutActivitySet")"), 2u);
    // The five objects are the root, the set, the values, the superset and the rest.
    EXPECT_EQ(count(state, R"("additionalProperties":true)"), 5u);
}

TEST(DocumentSchema, KnowsTheDocumentsByTheirCommandLineNames) {
    for (const std::string_view name : contractDocumentNames) {
        const std::optional<ContractDocument> document = contractDocumentNamed(name);
        ASSERT_TRUE(document) << name;
        // The enumerator's value serves as the index, so the names must stand in the order of the
        // enumeration.
        EXPECT_EQ(contractDocumentNames[static_cast<std::size_t>(*document)], name);
    }
    EXPECT_FALSE(contractDocumentNamed("State"));
    EXPECT_FALSE(contractDocumentNamed(""));
}

}  // namespace
}  // namespace tarnwell::contracts
