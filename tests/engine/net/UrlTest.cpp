/*
 * Checks percent-escaping, its reverse and the building of query strings by comparing returned
 * text with literals. The escape table is run in both directions, so each row must survive the
 * round trip. The query tests pin down where separators and fragments go and that repeated names
 * are kept.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EscapeCase {
    const char* text;
    const char* escaped;
};

TEST(UrlTest, EscapeKeepsOnlyTheUnreservedSet) {
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"+", "%2B"},
        {"@", "%40"},
        {"&=?#/%", "%26%3D%3F%23%2F%25"},
        {"\xC3\xB1", "%C3%B1"},        // ñ, byte by byte
        {"\xE6\x97\xA5", "%E6%97%A5"}, // a CJK character
        {"\n\x7F", "%0A%7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Url::Escape(c.text), c.escaped) << c.text;
        EXPECT_EQ(Url::Unescape(c.escaped), c.text) << c.escaped;
    }
}

TEST(UrlTest, UnescapeLeavesBrokenSequencesAndPlusAlone) {
    EXPECT_EQ(Url::Unescape("100%"), "100%");
    // z is no hex digit and %4 ends before its second digit, so both stay as they are.
    EXPECT_EQ(Url::Unescape("%zz%4"), "%zz%4");
    EXPECT_EQ(Url::Unescape("%c3%B1"), "\xC3\xB1");
    EXPECT_EQ(Url::Unescape("a+b"), "a+b");
    // With true as the second argument a plus becomes a space.
    EXPECT_EQ(Url::Unescape("a+b%20c", true), "a b c");
}

TEST(UrlTest, FieldsKeepOrderAndDuplicates) {
    EXPECT_EQ(Url::EncodeFields({{"b", "2"}, {"a", "x y"}, {"b", "&="}, {"empty", ""}}), "b=2&a=x%20y&b=%26%3D&empty=");
}

TEST(UrlTest, AppendQueryJoinsAnExistingQueryAndKeepsTheFragment) {
    EXPECT_EQ(Url::AppendQuery("http://h/p", {{"a", "1"}}), "http://h/p?a=1");
    EXPECT_EQ(Url::AppendQuery("http://h/p?x=0", {{"a", "1"}}), "http://h/p?x=0&a=1");
    // A query that is still empty takes the field with no & before it.
    EXPECT_EQ(Url::AppendQuery("http://h/p?", {{"a", "1"}}), "http://h/p?a=1");
    EXPECT_EQ(Url::AppendQuery("http://h/p#top", {{"a", "1"}}), "http://h/p?a=1#top");
    EXPECT_EQ(Url::AppendQuery("http://h/p", {}), "http://h/p");
}

} // namespace
} // namespace engine
