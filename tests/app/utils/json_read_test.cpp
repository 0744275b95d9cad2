/*
 * Checks how the JSON helpers turn loosely typed input into text, numbers and truth values, with
 * fallbacks in place of errors. Most cases parse a literal through obj(), then read it by a list
 * of candidate keys; the last test checks the parser's own success flag.
 */
#include "utils/json_read.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {
QJsonObject obj(const char *text) { return json::parseObject(QByteArray(text)); }
}

TEST(JsonRead, TextForms) {
    // Qt's JSON values keep no trace of "5.0" versus "5": a whole number reads as "5".
    const QJsonObject o = obj(R"({"i":5,"r":5.0,"x":5.25,"b":true,"s":"x","n":null})");
    EXPECT_EQ(json::text(o, {"i"}), "5");
    EXPECT_EQ(json::text(o, {"r"}), "5");
    EXPECT_EQ(json::text(o, {"x"}), "5.25");
    EXPECT_EQ(json::text(o, {"b"}), "true");
    EXPECT_EQ(json::text(o, {"n"}), "");
    EXPECT_EQ(json::text(o, {"missing"}), "");
}

TEST(JsonRead, FirstPresentKeyWinsEvenWhenEmpty) {
    const QJsonObject o = obj(R"({"a":null,"b":"","c":"Sun"})");
    // The null under "a" is passed over, but the empty string under "b" counts as present and ends
    // the search before "Sun".
    EXPECT_EQ(json::text(o, {"a", "b", "c"}), "");
    EXPECT_EQ(json::text(o, {"a", "c"}), "Sun");
}

TEST(JsonRead, IntegersRealsAndTruths) {
    struct Case { const char *json; int i; double r; bool t; };
    // Integers are not truncated: 4.5 and "4.0" give 0 as integers, yet 4.5 and 4.0 as reals.
    // Truth is case-sensitive, so "True" fails.
    const Case cases[] = {
        {R"({"v":4})", 4, 4.0, false},      {R"({"v":"4"})", 4, 4.0, false},
        {R"({"v":4.5})", 0, 4.5, false},    {R"({"v":"4.0"})", 0, 4.0, false},
        {R"({"v":" 7 "})", 7, 7.0, false},  {R"({"v":"five"})", 0, 0.0, false},
        {R"({"v":1})", 1, 1.0, true},       {R"({"v":"1"})", 1, 1.0, true},
        {R"({"v":"true"})", 0, 0.0, true},  {R"({"v":true})", 0, 0.0, true},
        {R"({"v":"True"})", 0, 0.0, false}, {R"({"v":"yes"})", 0, 0.0, false},
        {R"({"v":0})", 0, 0.0, false},      {R"({"v":1e400})", 0, 0.0, false},
        {R"({"v":[1]})", 0, 0.0, false},    {R"({})", 0, 0.0, false},
    };
    for (const auto &c : cases) {
        const QJsonObject o = obj(c.json);
        EXPECT_EQ(json::integer(o, {"v"}), c.i) << c.json;
        EXPECT_EQ(json::real(o, {"v"}), c.r) << c.json;
        EXPECT_EQ(json::truth(o, {"v"}), c.t) << c.json;
    }
}

TEST(JsonRead, ParseNeverFails) {
    // Starts true so that the first failure must clear it.
    bool ok = true;
    EXPECT_TRUE(json::parseObject("not json", &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Valid JSON, but an array is not an object, so it counts as failure.
    EXPECT_TRUE(json::parseObject("[1,2]", &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(json::parseObject("{\"a\":", &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(json::parseValue("3", &ok).toInt(), 3);
    EXPECT_TRUE(ok);
    // Put inside brackets this would read [1],[2], so it must not pass as the value 1.
    EXPECT_TRUE(json::parseValue("1],[2", &ok).isUndefined());
    EXPECT_FALSE(ok);
}
