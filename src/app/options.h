#pragma once
// The command line of casebook and playtest.
#include <cstdint>
#include <optional>
#include <string>

namespace casebook {

/// What the command line asked for. Empty strings and unset values mean "the default".
struct Options {
    std::string dataDir;            ///< --data-dir
    std::string content;            ///< --content
    int width = 540, height = 960;  ///< --size WxH
    bool debug = false;             ///< --debug: a debug build's behaviour and developer tools
    bool liveOpsSamples = false;    ///< --liveops-samples: the live-ops samples' own run (with --debug)
    // playtest only
    std::optional<uint64_t> seed;      ///< --seed
    std::optional<int64_t> nowMicros;  ///< --now, as local wall time in microseconds since 1970
    bool window = false;               ///< --window: draw every frame in a real window
    std::string script;                ///< the script file; empty reads standard input
};

/// Parses the command line. Gives an exit code when the program should stop
/// now (0 after --help or --version, non-zero with one line on stderr for a
/// bad option), else nothing.
std::optional<int> ParseOptions(int argc, char** argv, bool playtest, Options& out);

/// "WxH" with both between 64 and 16384, or false.
bool ParseSize(const std::string& text, int& width, int& height);
/// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD", or with a T) as microseconds since
/// 1970 of that wall time, or nothing when it is not a real date and time.
std::optional<int64_t> ParseDateTime(const std::string& text);

}  // namespace casebook
