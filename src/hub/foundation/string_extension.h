#pragma once
// Text helpers for clue variables, numbers, JSON that never fails and a safe
// positional formatter. No function here throws on bad text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace game::StringExtension {

/// Every "{...}" run (braces included, at least one character inside), in
/// order of first appearance, each once.
std::vector<std::string> ExtractUniqueVarWords(std::string_view text);
/// The text without any "{...}" run (shortest match).
std::string RemoveVarWords(std::string_view text);
/// The first run of decimal digits as a number; -1 when none or it does not fit 32 bits.
int ExtractNumber(std::string_view text);
/// The whole text as a 32-bit integer (optional sign, surrounding spaces allowed); 0 otherwise.
int ParseInt(std::string_view text);
/// The parsed object, or a new empty object whenever the text does not hold one.
engine::Json ToJSONObject(std::string_view text);
/// The parsed array, or a new empty array whenever the text does not hold one.
engine::Json ToJSONArray(std::string_view text);
/// The parsed value of any kind, or null.
engine::Json ToJSONNode(std::string_view text);
/// The part between the first `open` and the first `close`; empty when either
/// is missing or the close does not come after the open.
std::string GetSubstringBetween(std::string_view text, char open, char close);
/// The part after the last `c`; the whole text when `c` is absent.
std::string GetSubstringAfterLastChar(std::string_view text, char c);
/// The character (UTF-8) whose code point is the hexadecimal text, or the text itself.
std::string GetUnicodeString(std::string_view hex);
/// Upper case for ASCII and the accented Latin letters of U+00E0..U+00FE
/// ("difícil" gives "DIFÍCIL"); every other byte is kept as it is.
std::string ToUpper(std::string_view text);
/// Lower case for the ASCII letters only, as keys, codes and command words are
/// written; every other byte is kept as it is.
std::string ToLowerAscii(std::string_view text);

/// Positional formatting: "{0}", "{1}" ... are replaced by the arguments, "{{"
/// and "}}" give single braces. A placeholder that is broken or has no
/// argument is left as written; nothing is ever thrown.
std::string Format(std::string_view text, const std::vector<std::string>& args);
template <class... A>
std::string FormatArgs(std::string_view text, const A&... args);

/// Turns a value into its display text for `FormatArgs`.
inline std::string ToArg(const std::string& s) { return s; }
inline std::string ToArg(std::string_view s) { return std::string(s); }
inline std::string ToArg(const char* s) { return s ? s : ""; }
inline std::string ToArg(int v) { return std::to_string(v); }
inline std::string ToArg(long v) { return std::to_string(v); }
inline std::string ToArg(long long v) { return std::to_string(v); }
inline std::string ToArg(unsigned v) { return std::to_string(v); }
inline std::string ToArg(unsigned long v) { return std::to_string(v); }

template <class... A>
std::string FormatArgs(std::string_view text, const A&... args) {
    return Format(text, std::vector<std::string>{ToArg(args)...});
}

}  // namespace game::StringExtension
