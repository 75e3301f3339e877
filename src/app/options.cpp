/*
 * Turns the command line into an Options value for both programs, with the playtest flag choosing
 * the texts and the extra options. Plain options are bound straight to their fields, which keep
 * their defaults when not given. The size and start time go through local strings: a check calls
 * the parser during parsing to refuse bad text, and the same parser is called again afterwards to
 * store the value.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

namespace casebook {

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The last %c catches leftovers: 540x960 fills three fields, while 540x960px fills four and is
    // refused. The outputs are written only once everything has passed.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

std::optional<int64_t> ParseDateTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = ' ', extra = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &y, &mo, &d, &sep, &h, &mi, &s, &extra);
    // A date alone fills 3 fields and a full date and time 7. A time without seconds stops at 6,
    // and text after the seconds makes 8, so both are refused.
    if (n != 3 && n != 7) return std::nullopt;
    if (n == 7 && sep != ' ' && sep != 'T') return std::nullopt;
    using namespace std::chrono;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || y < 1970 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // No time zone is applied: 1970-01-02 00:00:00 gives 86400000000 wherever it runs.
    auto seconds = sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + std::chrono::seconds(s);
    return duration_cast<microseconds>(seconds).count();
}

std::optional<int> ParseOptions(int argc, char** argv, bool playtest, Options& out) {
    CLI::App cli(playtest ? "Runs the game from its boot scene, driven by a script of commands (one a line)."
                          : "Casebook, a deduction puzzle.",
                 playtest ? "playtest" : "casebook");
    cli.set_version_flag("--version", std::string(playtest ? "playtest " : "casebook ") + CASEBOOK_VERSION);
    cli.add_option("--data-dir", out.dataDir,
                   playtest ? "Data folder (default: a fresh temporary folder)"
                            : "Data folder (default: $XDG_DATA_HOME/casebook)");
    cli.add_option("--content", out.content, "Content folder (default: found beside the program)");
    std::string size;
    cli.add_option("--size", size, "Window size in pixels, WxH")->check([](const std::string& v) {
        int w, h;
        return ParseSize(v, w, h) ? std::string() : std::string("expected WxH, such as 540x960");
    });
    // A debug run has the developer tools (the options panel on F1, the cheat keys).
    cli.add_flag("--debug", out.debug, "Behave as a debug build");
    cli.add_flag("--liveops-samples", out.liveOpsSamples,
                 "With --debug: start in the live-ops samples, on sample adapters and their own data folder");
    std::string now;
    // Registered for playtest alone, so casebook refuses these as unknown options.
    if (playtest) {
        cli.add_option("--seed", out.seed, "Seed of the random generator");
        cli.add_option("--now", now, "Start the wall clock at this local time: \"YYYY-MM-DD HH:MM:SS\"")
            ->check([](const std::string& v) {
                return ParseDateTime(v) ? std::string() : std::string("expected \"YYYY-MM-DD HH:MM:SS\"");
            });
        cli.add_flag("--window", out.window, "Show the run in a window, drawing its frames as the game does");
        cli.add_option("script", out.script, "Script to run (default: standard input)")->check(CLI::ExistingFile);
        cli.footer(
            "Commands, one a line (# starts a comment), each answered with one JSON line:\n"
            "  wait SECONDS | until TARGET [SECONDS] | tap TARGET [SECONDS] | hold TARGET SECONDS\n"
            "  drag TARGET TARGET | pinch FACTOR | key NAME | type TEXT | screen | look | stats\n"
            "  expect COMMAND POINTER VALUE | shot FILE.png | pause | resume | clock SECONDS\n"
            "  and the commands the game registers (start, solve, board, items, give, ...).\n"
            "A TARGET is a visible node's name, a card's grid label, a \"visible text\" or X,Y\n"
            "(screen pixels from the top left). A touch on a named target waits (5 s, or a tap's\n"
            "SECONDS) until the target takes it, and fails when it stays covered or switched off.");
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive as exceptions; exit prints their text and gives 0 for
        // them.
        return cli.exit(e);
    }
    // The result can be ignored because the option's check has already accepted this text.
    if (!size.empty()) ParseSize(size, out.width, out.height);
    if (!now.empty()) out.nowMicros = ParseDateTime(now);
    return std::nullopt;
}

}  // namespace casebook
