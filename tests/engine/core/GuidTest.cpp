/*
 * Checks parsing, formatting, equality and generation of Guid values. One 36-character text serves
 * as the reference, and the accepted spellings are parsed and compared with it both as text and as
 * values. Rejected spellings are parsed into a Guid that already holds a value, so a partial write
 * would show. Generated values are judged by their text and by how they behave as keys of a hash
 * set.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>
#include <unordered_set>

using engine::Guid;

TEST(Guid, ParsesTheTextFormsInAnyCase) {
    const std::string d = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const char* forms[] = {"0f8fad5b-d9cb-469f-a165-70867728950e",   "0F8FAD5B-D9CB-469F-A165-70867728950E",
                           "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                           "0f8fad5bd9cb469fa16570867728950e",       "  0f8fad5b-d9cb-469f-a165-70867728950E "};
    for (const char* text : forms) {
        Guid g;
        ASSERT_TRUE(Guid::TryParse(text, g)) << text;
        EXPECT_EQ(g.ToString(), d) << text;
        EXPECT_EQ(g, *Guid::Parse(d));
    }
    Guid g = *Guid::Parse(d);
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(g.ToString("B"), "{" + d + "}");
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165_70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e",
                            "0f8fad5bd-9cb-469f-a165-70867728950e"}) {
        // Starts from a real value, because a failed parse must leave its output as it was.
        Guid out = g;
        EXPECT_FALSE(Guid::TryParse(bad, out)) << bad;
        EXPECT_EQ(out, g);
    }
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        Guid g = Guid::NewGuid();
        std::string s = g.ToString();
        // Index 14 opens the third group, after 8 + 1 + 4 + 1 characters, and holds the version
        // digit; index 19 opens the fourth and holds the variant.
        EXPECT_EQ(s[14], '4');
        EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos);
        EXPECT_TRUE(seen.insert(g).second);
    }
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}
