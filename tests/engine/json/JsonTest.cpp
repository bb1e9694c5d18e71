/*
 * Checks the JSON layer from text to typed records and back. ParseJson turns text into a value
 * with a status, TryReadJson copies matching members onto an existing record, and ToJsonText
 * writes a value out. The record macros list which members take part, in one form that matches
 * names exactly and one that ignores case. The tests lean on records whose defaults are easy to
 * recognise, so a member left alone can be told from one that was read. Limits on depth and source
 * length are checked as well.
 */
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValueTypes.h"

#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace records {
// The default size of 3 differs from the 9 that Pet gives its own toy, which shows which default
// survives a partial read.
struct Toy {
    std::string name = "ball";
    int size = 3;
};
MIRELOT_JSON_RECORD(Toy, name, size)

struct Pet {
    // These defaults are the expected results in the reading table below, so changing one means
    // changing the rows that rely on it.
    std::string name = "Axo";
    int age = 1;
    float hunger = 0.5f;
    bool asleep = false;
    std::vector<int> marks{7};
    Toy toy{"ring", 9};
};
MIRELOT_JSON_RECORD(Pet, name, age, hunger, asleep, marks, toy)

struct SaveRow {
    std::string Collection = "none";
    int Version = 0;
};
// This form of the macro makes reading ignore the case of member names, unlike the form used for
// Pet and Toy.
MIRELOT_JSON_LIBRARY_RECORD(SaveRow, Collection, Version)
} // namespace records

using engine::Json;
using engine::JsonParseStatus;
using engine::ParseJson;

TEST(JsonRecord, WritesMembersInDeclaredOrder) {
    records::Pet p;
    EXPECT_EQ(engine::ToJsonText(Json(p)),
              R"({"name":"Axo","age":1,"hunger":0.5,"asleep":false,"marks":[7],"toy":{"name":"ring","size":9}})");
}

TEST(JsonRecord, ReadingKeepsDefaultsForMissingWrongTypedAndUnknownMembers) {
    // Expected state after reading text onto a default Pet. An untouched pet gives "Axo", 1, 9 and
    // 1, the last being the number of marks.
    struct Case {
        const char* text;
        const char* name;
        int age;
        int toySize;
        std::size_t marks;
    };
    // The large ages are picked for what a plain cast to 32 bits would give: 4294967300 is 2^32 +
    // 4 and would become 4, and -4294967196 would become 100. Both must leave the age at 1. The
    // limits are tested from both sides: -2147483648 is the lowest int and is taken, while
    // 2147483648.0 is one past the highest and is not. 3.0 counts as a whole number, 2.5 does not.
    const Case cases[] = {
        {R"({})", "Axo", 1, 9, 1},
        {R"({"name":"Lumi","age":4})", "Lumi", 4, 9, 1},
        {R"({"age":"old","name":5})", "Axo", 1, 9, 1},           // wrong types keep defaults
        {R"({"extra":{"deep":[1,2]},"age":2})", "Axo", 2, 9, 1}, // unknown members ignored
        {R"({"toy":{"name":"stick"}})", "Axo", 1, 9, 1},         // nested record keeps its own defaults
        {R"({"toy":"nope","marks":"x"})", "Axo", 1, 9, 1},
        {R"({"marks":[1,2,3],"toy":{"size":2}})", "Axo", 1, 2, 3},
        {R"({"marks":[1,"two"]})", "Axo", 1, 9, 1}, // a bad element keeps the whole list
        {R"({"Name":"Case"})", "Axo", 1, 9, 1},     // the record form matches case exactly
        // An integer member takes only a whole number in its range, never a wrapped one.
        {R"({"age":4294967300})", "Axo", 1, 9, 1},
        {R"({"age":-4294967196})", "Axo", 1, 9, 1},
        {R"({"age":1e10})", "Axo", 1, 9, 1},
        {R"({"age":2.5})", "Axo", 1, 9, 1},
        {R"({"age":18446744073709551615})", "Axo", 1, 9, 1},
        {R"({"age":3.0})", "Axo", 3, 9, 1},
        {R"({"age":-2147483648})", "Axo", -2147483647 - 1, 9, 1},
        {R"({"age":2147483648.0})", "Axo", 1, 9, 1},
    };
    for (const Case& c : cases) {
        auto parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text;
        // A fresh record for each row, because reading only overwrites the members it accepts.
        records::Pet p;
        // Reading succeeds even when single members are rejected; it does not report which ones
        // kept their defaults.
        ASSERT_TRUE(engine::TryReadJson(parsed.value, p)) << c.text;
        EXPECT_EQ(p.name, c.name) << c.text;
        EXPECT_EQ(p.age, c.age) << c.text;
        EXPECT_EQ(p.toy.size, c.toySize) << c.text;
        EXPECT_EQ(p.marks.size(), c.marks) << c.text;
    }
    // The table looks only at the toy's size, so this shows that the name did change. The size
    // stays 9, from Pet, and does not fall back to Toy's 3.
    records::Pet p;
    ASSERT_TRUE(engine::TryReadJson(ParseJson(R"({"toy":{"name":"stick"}})").value, p));
    EXPECT_EQ(p.toy.name, "stick");
    EXPECT_EQ(p.toy.size, 9);
}

TEST(JsonRecord, RoundTripsThroughText) {
    records::Pet p;
    // The quotes inside the name must be escaped on writing and restored on reading.
    p.name = "Mira \"the\" pink";
    p.age = 12;
    p.hunger = 0.25f;
    p.asleep = true;
    p.marks = {1, 2};
    p.toy = {"shell", 4};
    // The members of p were set to values other than their defaults, so one that was not read back
    // would show up in the comparison.
    records::Pet back{};
    back.name = "";
    // Passing true selects the other output layout; the text it gives must read back to the same
    // record.
    ASSERT_TRUE(engine::TryReadJson(ParseJson(engine::ToJsonText(Json(p), true)).value, back));
    EXPECT_EQ(engine::ToJsonText(Json(back)), engine::ToJsonText(Json(p)));
}

TEST(JsonLibraryForm, MemberNamesIgnoreCase) {
    auto parsed = ParseJson(R"({"collection":"Pets","VERSION":3,"other":1})");
    ASSERT_TRUE(parsed.ok());
    records::SaveRow row;
    ASSERT_TRUE(engine::TryReadJson(parsed.value, row));
    EXPECT_EQ(row.Collection, "Pets");
    EXPECT_EQ(row.Version, 3);

    Json obj = Json::parse(R"({"Alpha":1,"alpha":2,"BETA":"b"})");
    ASSERT_NE(engine::FindMemberIgnoreCase(obj, "alpha"), nullptr);
    EXPECT_EQ(*engine::FindMemberIgnoreCase(obj, "alpha"), 2); // an exact match wins
    // With no exact match the first name that fits is taken, here "Alpha" with 1.
    EXPECT_EQ(*engine::FindMemberIgnoreCase(obj, "ALPHA"), 1);
    EXPECT_EQ(engine::FindMemberIgnoreCase(obj, "gamma"), nullptr);
    // A value that is not an object has no members to find and gives null.
    EXPECT_EQ(engine::FindMemberIgnoreCase(Json::array(), "alpha"), nullptr);
    std::string beta;
    EXPECT_TRUE(engine::ReadMemberIgnoreCase(obj, "beta", beta));
    EXPECT_EQ(beta, "b");
    int wrong = 5;
    // The member is found, but "b" is not an int: the call returns false and leaves the target as
    // it was.
    EXPECT_FALSE(engine::ReadMemberIgnoreCase(obj, "beta", wrong));
    EXPECT_EQ(wrong, 5);
}

// Blank text and a bare null both count as Empty, so a caller can tell "nothing there" from broken
// text. An empty string literal, 0 and {} are real values and give Ok.
TEST(ParseJson, TellsEmptyFromMalformed) {
    struct Case {
        const char* text;
        JsonParseStatus status;
    };
    const Case cases[] = {
        {"", JsonParseStatus::Empty},
        {"  \n\t", JsonParseStatus::Empty},
        {"null", JsonParseStatus::Empty},
        {" null ", JsonParseStatus::Empty},
        {"{}", JsonParseStatus::Ok},
        {"[1,2]", JsonParseStatus::Ok},
        {"\"\"", JsonParseStatus::Ok},
        {"0", JsonParseStatus::Ok},
        {"{", JsonParseStatus::Malformed},
        {"{\"a\":}", JsonParseStatus::Malformed},
        {"nul", JsonParseStatus::Malformed},
        {"{} {}", JsonParseStatus::Malformed},
        {"[1,]", JsonParseStatus::Malformed},
        {"garbage", JsonParseStatus::Malformed},
        {"\xff\xfe", JsonParseStatus::Malformed},
    };
    for (const Case& c : cases) {
        auto r = ParseJson(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        // Error text is present exactly when the status is Malformed.
        EXPECT_EQ(r.error.empty(), c.status != JsonParseStatus::Malformed) << c.text;
    }
    // A very long run of open brackets must come back as an ordinary refusal, not exhaust the
    // stack.
    std::string deep(100000, '[');
    EXPECT_EQ(ParseJson(deep).status, JsonParseStatus::Malformed);
}

TEST(ParseJson, RefusesNestingPastTheBoundAndWritesEveryDepthItAccepts) {
    // Wraps the number 1 in the given number of levels: depth 2 gives [[1]] or {"a":{"a":1}}. The
    // spelling has no spaces, so it can be compared directly with compact output.
    auto nested = [](std::size_t depth, bool objects) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
        text += "1";
        for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
        return text;
    };
    for (bool objects : {false, true}) {
        const std::string deepest = nested(engine::kJsonMaxDepth, objects);
        auto accepted = ParseJson(deepest);
        ASSERT_TRUE(accepted.ok()) << accepted.error;
        // Writers, copies and comparisons recurse per level: all of them at the deepest depth.
        EXPECT_EQ(engine::ToJsonText(accepted.value), deepest);
        Json copy = accepted.value;
        EXPECT_EQ(copy, accepted.value);
        EXPECT_FALSE(engine::ToJsonText(accepted.value, true).empty());

        // One level past the limit is refused, which pins the bound exactly, and for objects as
        // well as arrays.
        auto refused = ParseJson(nested(engine::kJsonMaxDepth + 1, objects));
        EXPECT_EQ(refused.status, JsonParseStatus::Malformed);
        EXPECT_NE(refused.error.find("nested deeper"), std::string::npos) << refused.error;
        EXPECT_EQ(ParseJson(nested(200000, objects)).status, JsonParseStatus::Malformed);
    }
}

TEST(ParseJson, RepeatedMemberNamesKeepTheFirstPlaceAndTheLastValue) {
    for (int members : {3, 40}) { // a small object and one past the hashed threshold
        // For 3 members the text holds dup, m0, m1 and m2, then dup and m0 again with new values.
        std::string text = "{\"dup\":0";
        for (int i = 0; i < members; ++i) text += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
        text += ",\"dup\":7,\"m0\":\"last\"}";
        auto r = ParseJson(text);
        ASSERT_TRUE(r.ok()) << r.error;
        // The repeats add no entries: 3 members plus dup make 4.
        EXPECT_EQ(r.value.size(), static_cast<std::size_t>(members) + 1);
        EXPECT_EQ(r.value.begin().key(), "dup");
        EXPECT_EQ(r.value["dup"], 7);
        EXPECT_EQ(r.value["m0"], "last");
        // Although m0 was assigned last, it keeps its place right after dup.
        EXPECT_EQ(std::next(r.value.begin()).key(), "m0");
        EXPECT_EQ(r.value, Json::parse(text)) << "same value as the library's own parser";
    }
}

TEST(ParseJson, ASourceLongerThanItsBoundIsRefusedWithALogLine) {
    // The capture has to exist before the parse to see the line it logs.
    engine::LogCapture log;
    // The text is 18 bytes against a limit of 10. The label given in the limits opens the log
    // line, so the log tells which source was too long.
    auto r = ParseJson(R"({"a":"0123456789"})", engine::JsonLimits{10, "Test reply"});
    EXPECT_EQ(r.status, JsonParseStatus::Malformed);
    EXPECT_TRUE(log.Contains("Test reply: refused 18 bytes; at most 10 are read"));
    EXPECT_TRUE(ParseJson("[1]", engine::JsonLimits{10, "Test reply"}).ok());
}

TEST(ToJsonText, NeverThrowsOnBadText) {
    Json j = {{"bad", std::string("\xff")}};
    // The byte 0xFF cannot occur in UTF-8; it is written as the replacement character U+FFFD,
    // which is EF BF BD.
    EXPECT_EQ(engine::ToJsonText(j), "{\"bad\":\"\xef\xbf\xbd\"}");
    EXPECT_EQ(engine::ToJsonText(Json::object(), true), "{}");
}

namespace records {
struct Placed {
    engine::Vector2 where{1.f, 2.f};
    engine::Color tint = engine::Color::white();
    engine::Guid id;
};
MIRELOT_JSON_RECORD(Placed, where, tint, id)
} // namespace records

TEST(JsonValueTypes, VectorsColoursAndGuidsAsMembers) {
    records::Placed p;
    p.id = *engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(
        engine::ToJsonText(Json(p)),
        R"({"where":{"x":1.0,"y":2.0},"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"id":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
    records::Placed back;
    // Only y is given, so x keeps its default of 1. The id is in upper case and must equal the one
    // parsed from lower case.
    ASSERT_TRUE(
        engine::TryReadJson(ParseJson(R"({"where":{"y":5},"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"})").value, back));
    EXPECT_EQ(back.where, engine::Vector2(1.f, 5.f));
    EXPECT_EQ(back.id, p.id);
    records::Placed bad;
    // A bad id string and an array in place of a colour are skipped like other wrong types: the
    // read succeeds and the defaults stay.
    ASSERT_TRUE(engine::TryReadJson(ParseJson(R"({"id":"not-a-guid","tint":[1,2]})").value, bad));
    EXPECT_TRUE(bad.id.IsEmpty());
    EXPECT_EQ(bad.tint, engine::Color::white());
}
