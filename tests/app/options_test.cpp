/*
 * Checks how size texts, date texts and whole command lines are parsed. Command lines go through
 * the Parse helper, which builds an argv from strings and passes on the optional result: empty
 * when parsing lets the program go on, otherwise the exit code. Parsed values are read from the
 * Options object given to it.
 */
#include <gtest/gtest.h>

#include "app/options.h"

using namespace casebook;

namespace {
std::optional<int> Parse(std::vector<std::string> args, bool playtest, Options& out) {
    // The pointers lead into the strings of args, a by-value copy that outlives the call; argv
    // gets no closing null, so only the count bounds it.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), playtest, out);
}
}  // namespace

TEST(Options, SizesAndDates) {
    struct Size {
        const char* text;
        bool ok;
        int w, h;
    };
    for (Size c : {Size{"540x960", true, 540, 960}, Size{"1080X1920", true, 1080, 1920}, Size{"540", false},
                   Size{"0x960", false}, Size{"540x960x2", false}, Size{"-5x100", false}, Size{"99999x100", false},
                   Size{"axb", false}}) {
        int w = 0, h = 0;
        EXPECT_EQ(ParseSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
    // Times are microseconds since 1970 began: one day and one second is 86400 + 1 = 86401
    // seconds.
    EXPECT_EQ(ParseDateTime("1970-01-02 00:00:01"), 86401LL * 1000000);
    EXPECT_EQ(ParseDateTime("2027-03-02 10:00:00"), ParseDateTime("2027-03-02T10:00:00"));
    // A date alone means midnight, so ten hours (36000 s) more gives 10:00:00.
    EXPECT_EQ(*ParseDateTime("2027-03-02") + 36000LL * 1000000, ParseDateTime("2027-03-02 10:00:00"));
    for (const char* bad : {"2027-02-30 10:00:00", "2027-13-01", "2027-03-02 24:00:00", "yesterday",
                            "2027-03-02 10:00:00 extra", "2027-03-02 10:00"})
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
}

TEST(Options, CommandLines) {
    Options o;
    EXPECT_FALSE(Parse({"casebook", "--data-dir", "/tmp/x", "--content", "c", "--size", "600x800"}, false, o));
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 800);
    EXPECT_FALSE(o.debug);
    // The game itself can be started as a debug build, for its developer tools.
    Options d;
    EXPECT_FALSE(Parse({"casebook", "--debug"}, false, d));
    EXPECT_TRUE(d.debug);

    Options p;
    EXPECT_FALSE(Parse({"playtest", "--seed", "42", "--now", "2027-03-02 10:00:00", "--debug"}, true, p));
    EXPECT_EQ(p.seed, 42u);
    EXPECT_EQ(p.nowMicros, ParseDateTime("2027-03-02 10:00:00"));
    EXPECT_TRUE(p.debug);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Options q;
    EXPECT_EQ(Parse({"casebook", "--version"}, false, q), 0);
    EXPECT_EQ(Parse({"casebook", "--help"}, false, q), 0);
    // value_or(0) makes an empty result fail too: a refusal must carry a nonzero exit code.
    EXPECT_NE(Parse({"casebook", "--size", "big"}, false, q).value_or(0), 0);
    EXPECT_NE(Parse({"casebook", "--seed", "1"}, false, q).value_or(0), 0);  // playtest only
    EXPECT_NE(Parse({"playtest", "--now", "soon"}, true, q).value_or(0), 0);
    EXPECT_NE(Parse({"playtest", "/no/such/script"}, true, q).value_or(0), 0);
    // Both captures must be ended; only the text on stdout is checked.
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("casebook " CASEBOOK_TEST_VERSION), std::string::npos);
    EXPECT_NE(out.find("--data-dir"), std::string::npos);
}
