/*
 * Checks the JSON value type: parsing, reading, editing and dumping. Reading with a fallback gives
 * a usable value whatever the document holds, and a document with a source name also logs what it
 * had to cap or replace. A Json taken from another is a view that finds its value again after
 * edits, so writes through it reach the document, while Clone and Set copy. Tests that install a
 * log hook capture local variables in it and remove it before those go out of scope.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/json.h"
#include "engine/log.h"

using engine::Json;

// The keys are deliberately out of alphabetical order, so a sorting container would fail here. A
// new member goes to the end.
TEST(Json, KeepsMemberOrderThroughParseAndDump) {
    Json j = Json::Parse(R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2,"a":1}})");
    EXPECT_EQ(j.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(j.Dump(), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2,"a":1}})");
    j.Set("beta", 3);
    EXPECT_EQ(j.Keys().back(), "beta");
}

TEST(Json, ReadersNeverThrowAndGiveTheFallback) {
    Json j = Json::Parse(R"({"n":5,"s":"text","f":2.75,"neg":-2.5,"b":true,"o":{},"a":[1]})");
    // Indexing something absent gives a null value that can be indexed again, so a whole chain
    // needs no checks before its final reader.
    EXPECT_EQ(j["missing"]["deeper"][3].AsInt(7), 7);
    EXPECT_EQ(j["s"].AsInt(9), 9);
    EXPECT_EQ(j["n"].AsString("none"), "none");
    EXPECT_EQ(j["n"].AsBool(true), true);
    EXPECT_EQ(j["f"].AsInt(), 2);  // fractions truncate toward zero
    EXPECT_EQ(j["neg"].AsInt(), -2);
    EXPECT_DOUBLE_EQ(j["n"].AsDouble(), 5.0);
    EXPECT_EQ(j["a"][5].AsInt(-1), -1);
    // A negative index is absent, not counted from the end.
    EXPECT_EQ(j["a"][-1].AsInt(-1), -1);
    EXPECT_EQ(j["o"]["x"].AsString("d"), "d");
    EXPECT_EQ(j["a"]["key"].AsInt(4), 4);
    EXPECT_EQ(j.Size(), 7u);
    EXPECT_EQ(j["s"].Size(), 0u);
    // Reading never creates members.
    EXPECT_FALSE(j.Has("missing"));
}

// Each value lies beyond its reader's range and comes back as the nearest limit rather than
// wrapping: `u` is 2^64 - 1, about twice INT64_MAX.
TEST(Json, IntegersSaturate) {
    Json j = Json::Parse(R"({"big":99999999999,"small":-99999999999,"huge":1e300,"u":18446744073709551615})");
    EXPECT_EQ(j["big"].AsInt(), INT_MAX);
    EXPECT_EQ(j["small"].AsInt(), INT_MIN);
    EXPECT_EQ(j["huge"].AsInt(), INT_MAX);
    EXPECT_EQ(j["huge"].AsInt64(), INT64_MAX);
    EXPECT_EQ(j["u"].AsInt64(), INT64_MAX);
    EXPECT_FLOAT_EQ(j["huge"].AsFloat(), std::numeric_limits<float>::max());
}

// A number too large for its reader is capped as above; a document read from a
// file also says where, once for each member, and a nameless one says nothing.
TEST(Json, ANamedDocumentLogsEachCappedMemberOnce) {
    std::vector<std::string> lines;
    engine::log::SetHook([&](engine::log::Level level, std::string_view line) {
        EXPECT_EQ(level, engine::log::Level::Warning);
        lines.emplace_back(line);
    });
    const char* text = R"({"big":-2147483649,"u":18446744073709551615,"f":3.4e39,"list":[{"n":1e30}],"ok":2147483647,)"
                       R"("max":3.4028235e38,"wide":9223372036854775807,"half":2.5})";
    // Parsed without a name, the same text is capped in the same way but logs nothing.
    Json nameless = Json::Parse(text);
    EXPECT_EQ(nameless["big"].AsInt(), INT_MIN);
    EXPECT_TRUE(lines.empty());

    Json j = Json::Parse(text, nullptr, "Energy.dat");
    EXPECT_EQ(j.Source(), "Energy.dat");
    EXPECT_EQ(j["big"].AsInt(), INT_MIN);
    // The second read and the strict getter below return the capped value too, but `big` has been
    // reported already.
    EXPECT_EQ(j["big"].AsInt(), INT_MIN);
    int n = 0;
    // A number out of range still has the right kind, so the strict getter succeeds.
    EXPECT_TRUE(j.Get("big", n));
    EXPECT_EQ(j["u"].AsInt64(), INT64_MAX);
    EXPECT_EQ(j["f"].AsFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(j["list"][0]["n"].AsInt(), INT_MAX);
    // What fits its reader is read without a word, the largest float's own text included.
    EXPECT_EQ(j["ok"].AsInt(), INT_MAX);
    // As a double this text is slightly above the largest float, yet it rounds to exactly that
    // float. A bare comparison of doubles would report it wrongly.
    EXPECT_EQ(j["max"].AsFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(j["wide"].AsInt64(), INT64_MAX);
    EXPECT_EQ(j["half"].AsInt(), 2);
    EXPECT_EQ(j["u"].AsDouble(), 18446744073709551615.0);
    // The hook refers to `lines`, so it must not outlive this test.
    engine::log::SetHook(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Load Energy.dat error: big holds -2147483649, out of range; -2147483648 is used",
                  "Load Energy.dat error: u holds 18446744073709551615, out of range; 9223372036854775807 is used",
                  "Load Energy.dat error: f holds 3.4e+39, out of range; 3.4028235e+38 is used",
                  "Load Energy.dat error: list[0].n holds 1e+30, out of range; 2147483647 is used",
              }));
}

// There are 41 members out of range but five lines: k0 to k3 are named one by one, and the fifth
// line names k4 and stands for all the rest.
TEST(Json, ADamagedFileNamesAFewMembersThenSaysThereAreMore) {
    Json j = Json::Object();
    for (int i = 0; i < 40; ++i) j.Set(fmt::format("k{}", i), 1e30);
    j.Set("bad\nkey", 1e30);
    j.SetSource("levels/Level3.json");
    std::vector<std::string> lines;
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // The values handed out by ForEach still know their document and key, or these reads could not
    // be reported by name.
    j.ForEach([](const std::string&, const Json& value) { value.AsInt(); });
    Json copy = j.Clone();
    engine::log::SetHook(nullptr);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4],
              "Load levels/Level3.json error: k4 and further members hold numbers out of range; they are capped");
    EXPECT_EQ(copy.Source(), "levels/Level3.json");

    // A key that could break the log line is quoted.
    Json one = Json::Object();
    one.Set("bad\nkey", 1e30);
    one.SetSource("x.dat");
    lines.clear();
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    one["bad\nkey"].AsInt();
    engine::log::SetHook(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // The raw line break must not get into the log, where it would split one message in two; the
    // escaped form is expected instead.
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("bad\nkey")"), std::string::npos) << lines[0];
}

// A value of another kind gives the reader's default; a named document says
// where, once for each member, also where a list or an object stands in the
// way. Absent members, explicit nulls, strict probes and nameless documents
// say nothing.
TEST(Json, ANamedDocumentLogsEachMemberOfAnotherKindOnce) {
    // `list` is an object whose key "0" holds a list. The number 0 therefore does not match it as
    // an index, while the text "0" does.
    const char* text = R"({"n":"7","s":{"text":"a"},"b":"yes","f":[1],"list":{"0":[{"id":1}]},"none":null,)"
                       R"("ok":3,"name":"x"})";
    std::vector<std::string> lines;
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Json nameless = Json::Parse(text);
    EXPECT_EQ(nameless["n"].AsInt(5), 5);
    EXPECT_TRUE(lines.empty());

    Json j = Json::Parse(text, nullptr, "meta/town.json");
    // Four members, n, s, list and f, get lines of their own. The fifth, b, brings the closing
    // line, and the id read as a text after it adds nothing.
    EXPECT_EQ(j["n"].AsInt(5), 5);
    EXPECT_EQ(j["n"].AsInt64(5), 5);  // the same member: said once
    EXPECT_EQ(j["s"].AsString("d"), "d");
    // A list read where an object of lists was: the element's member is absent.
    EXPECT_EQ(j["list"][0]["id"].AsInt(9), 9);
    EXPECT_EQ(j["f"].AsFloat(2), 2);
    // Past the first few members one line says there are more.
    EXPECT_TRUE(j["b"].AsBool(true));
    EXPECT_EQ(j["list"]["0"][0]["id"].AsString("z"), "z");
    // No fault: absent, null, right kind, a strict probe.
    EXPECT_EQ(j["missing"]["deep"].AsInt(4), 4);
    // Going into an explicit null counts as absent, so it gives the fallback without a line.
    EXPECT_EQ(j["none"]["x"].AsString("e"), "e");
    EXPECT_EQ(j["ok"].AsInt(), 3);
    EXPECT_EQ(j["name"].AsString(), "x");
    int n = 0;
    // Get already tells its caller about a wrong kind by returning false, so it does not log.
    EXPECT_FALSE(j.Get("name", n));
    engine::log::SetHook(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Load meta/town.json error: n holds a text where a number belongs; the default is used",
                         "Load meta/town.json error: s holds an object where a text belongs; the default is used",
                         "Load meta/town.json error: list holds an object where a list belongs; what it holds reads "
                         "as absent",
                         "Load meta/town.json error: f holds a list where a number belongs; the default is used",
                         "Load meta/town.json error: b and further members are of another kind; their defaults are "
                         "used",
                     }));
}

// A scope names documents parsed while it lives. An inner scope hides the outer one until it ends,
// and a name passed to Parse beats both.
TEST(Json, ASourceScopeNamesTheDocumentsParsedInIt) {
    EXPECT_EQ(Json::Parse("{}").Source(), "");
    {
        engine::JsonSource outer("Story.dat");
        EXPECT_EQ(Json::Parse("{}").Source(), "Story.dat");
        {
            engine::JsonSource inner("Energy.dat");
            EXPECT_EQ(Json::Parse("[]").Source(), "Energy.dat");
            EXPECT_EQ(Json::Parse("[]", nullptr, "own.json").Source(), "own.json");
        }
        EXPECT_EQ(Json::Parse("1").Source(), "Story.dat");
    }
    EXPECT_EQ(Json::Parse("{}").Source(), "");
}

TEST(Json, StrictGettersReportAbsenceAndType) {
    Json j = Json::Parse(R"({"n":3,"s":"x","b":false})");
    int n = 0;
    std::string s;
    // Starts as the opposite of the stored value, so a getter that returned true without writing
    // would be noticed.
    bool b = true;
    EXPECT_TRUE(j.Get("n", n));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(j.Get("s", n));
    EXPECT_FALSE(j.Get("missing", s));
    EXPECT_TRUE(j.Get("s", s));
    EXPECT_EQ(s, "x");
    EXPECT_TRUE(j.Get("b", b));
    EXPECT_FALSE(b);
}

TEST(Json, BadTextParsesToNullWithAReason) {
    // Covers empty and cut-off text, a missing value, a broken word and a surplus bracket after a
    // complete document. A null result alone could also come from the valid text null, so the
    // reason is what tells a failure.
    for (std::string_view text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}"}) {
        std::string error;
        Json j = Json::Parse(text, &error);
        EXPECT_TRUE(j.IsNull()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Nesting deep enough to exhaust the stack is refused, not followed.
    std::string error;
    EXPECT_TRUE(Json::Parse(std::string(100000, '['), &error).IsNull());
    EXPECT_FALSE(error.empty());
    // Moderate nesting must still pass, so the depth limit cannot simply refuse nested lists.
    EXPECT_FALSE(Json::Parse("[[[[1]]]]").IsNull());
}

TEST(Json, CopiesShareAndClonesDoNot) {
    Json a = Json::Object();
    Json shared = a;
    // Cloned before the edit below: the copy made by assignment sees the new member, the clone
    // does not.
    Json clone = a.Clone();
    a.Set("k", 1);
    EXPECT_EQ(shared["k"].AsInt(), 1);
    EXPECT_FALSE(clone.Has("k"));
}

// `first` and `item` are taken before the edits and have to follow their values by key and index.
// Push adds at the end, so index 0 of the list still means the same element after 100 more.
TEST(Json, ViewsSurviveEditsOfTheirDocument) {
    Json root = Json::Parse(R"({"first":{"x":1},"list":[{"y":2}]})");
    Json first = root["first"];
    Json item = root["list"][0];
    // Growing the parent moves its members in memory; views must find them again.
    for (int i = 0; i < 100; ++i) root.Set(std::to_string(i), i);
    for (int i = 0; i < 100; ++i) root["list"].Push(i);
    EXPECT_EQ(first["x"].AsInt(), 1);
    EXPECT_EQ(item["y"].AsInt(), 2);
    first.Set("x", 5);
    EXPECT_EQ(root["first"]["x"].AsInt(), 5);
    // A removed value reads as null; writing through the view brings it back.
    root.Erase("first");
    EXPECT_TRUE(first.IsNull());
    EXPECT_EQ(first["x"].AsInt(-1), -1);
    // The view remembers its place in the document, so writing makes a new object at "first"
    // holding z alone.
    first.Set("z", 3);
    EXPECT_EQ(root["first"]["z"].AsInt(), 3);
}

// The second Set stores a snapshot of the whole root, {"a":{"n":1},"b":{"n":1}}, under a. Without
// copying first, the value would contain itself. The later change of b to 2 leaves the snapshot's
// b at 1, since Set copies instead of sharing.
TEST(Json, SetCopiesAValueFromTheSameDocument) {
    Json root = Json::Parse(R"({"a":{"n":1}})");
    root.Set("b", root["a"]);
    root.Set("a", root);  // itself, copied before it is replaced
    EXPECT_EQ(root["b"]["n"].AsInt(), 1);
    EXPECT_EQ(root["a"]["a"]["n"].AsInt(), 1);
    root["b"].Set("n", 2);
    EXPECT_EQ(root["a"]["b"]["n"].AsInt(), 1);
}

TEST(Json, WritersReshapeAsNeeded) {
    // A plain number becomes an object at the first Set, and the 5 is gone.
    Json j = 5;
    j.Set("a", "x");
    EXPECT_TRUE(j.IsObject());
    // Unlike the index operator, At creates the missing member, and the first Push turns it into a
    // list.
    Json at = j.At("made");
    EXPECT_TRUE(j.Has("made"));
    at.Push(1).Push("two");
    EXPECT_EQ(j.Dump(), R"({"a":"x","made":[1,"two"]})");
    EXPECT_TRUE(j.Erase("a"));
    EXPECT_FALSE(j.Erase("a"));
    // A missing member is detached: writing to it leaves the document alone.
    Json detached = j["none"];
    detached.Set("q", 1);
    EXPECT_FALSE(j.Has("none"));
}

// The first visit erases c and adds d. The erased member is skipped and the added one is not
// visited, so `seen` ends at b2. The second visit repeats both edits without further effect.
TEST(Json, ForEachVisitsInOrderAndToleratesEdits) {
    Json j = Json::Parse(R"({"a":1,"b":2,"c":3})");
    std::string seen;
    j.ForEach([&](const std::string& key, const Json& value) {
        seen += key + std::to_string(value.AsInt());
        j.Erase("c");
        j.Set("d", 4);
    });
    EXPECT_EQ(seen, "a1b2");
    std::vector<std::string> keys;
    // For a list the key is the element's index written as text.
    Json::Parse("[7,8]").ForEach([&](const std::string& key, const Json&) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1"}));
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTakesItsLastValue) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":{"x":[1]}})").Dump(), R"({"a":{"x":[1]},"b":2})");
    // A large object, where repeats are found another way.
    std::string text = "{", want = "{";
    for (int i = 0; i < 40; ++i) {
        text += fmt::format(R"("k{}":{},)", i, i);
        // k3 keeps its fourth place but carries the value from the repeat at the end of the text.
        want += fmt::format(R"("k{}":{},)", i, i == 3 ? "[true,null]" : std::to_string(i));
    }
    text += R"("k3":[true,null]})";
    // Overwrites the comma left by the last round.
    want.back() = '}';
    EXPECT_EQ(Json::Parse(text).Dump(), want);
}

TEST(Json, ViewsFromForEachKeepFindingTheirValues) {
    Json j = Json::Object();
    for (int i = 0; i < 300; ++i) j.Set("k" + std::to_string(i), i);
    std::vector<Json> kept;
    int sum = 0;
    j.ForEach([&](const std::string&, const Json& value) {
        sum += value.AsInt();
        // Copies of the visited values must remain usable after ForEach has returned.
        kept.push_back(value);
    });
    EXPECT_EQ(sum, 299 * 300 / 2);
    // Edits move the members in memory; the views find them again by key.
    j.Erase("k0");
    for (int i = 300; i < 600; ++i) j.Set("k" + std::to_string(i), i);
    EXPECT_TRUE(kept[0].IsNull());
    // Erasing k0 moved k1 to the front; still reading 1 shows that the view looks for its key and
    // not its old position.
    EXPECT_EQ(kept[1].AsInt(), 1);
    EXPECT_EQ(kept[299].AsInt(), 299);
}

TEST(Json, DumpReplacesInvalidUtf8) {
    Json j = Json::Object();
    // The length 4 covers the two letters and two bytes that are invalid in UTF-8. Each bad byte
    // becomes a replacement character of its own.
    j.Set("s", std::string("ok\xff\xfe", 4));
    std::string text = j.Dump();
    EXPECT_EQ(text, "{\"s\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    EXPECT_EQ(Json::Parse(text)["s"].AsString().substr(0, 2), "ok");
    // JSON has no way to write NaN, so it is dumped as null.
    EXPECT_EQ(Json(std::nan("")).Dump(), "null");
    EXPECT_NE(Json::Parse(R"({"a":[1]})").Dump(2).find('\n'), std::string::npos);
}

// Spacing in the text does not count, but kind does: the number 1 differs from the text "1". An
// absent member equals a null value.
TEST(Json, EqualityComparesValues) {
    EXPECT_EQ(Json::Parse(R"({"a":[1,2]})"), Json::Parse(R"({ "a" : [1, 2] })"));
    EXPECT_FALSE(Json(1) == Json("1"));
    EXPECT_EQ(Json(), Json::Parse("{}")["missing"]);
}
