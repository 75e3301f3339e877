#include "sdk/string_util.h"

namespace sdk::StringUtil {

namespace {
enum class Category { None, Separator, Lower, Upper, Digit };

bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string ToSnakeCase(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + 4);
    Category last = Category::None;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '_') {
            out += '_';
            last = Category::None;
        } else if (IsUpper(c)) {
            const bool nextIsLower = i + 1 < text.size() && IsLower(static_cast<unsigned char>(text[i + 1]));
            // Break before a capital after a word, and before the last capital of
            // a run that starts a new capitalised word ("HTMLParser" -> html_parser).
            if (last == Category::Separator || last == Category::Lower ||
                (last != Category::None && last != Category::Digit && i > 0 && nextIsLower))
                out += '_';
            out += static_cast<char>(c - 'A' + 'a');
            last = Category::Upper;
        } else if (IsLower(c) || IsDigit(c)) {
            if (last == Category::Separator) out += '_';
            out += static_cast<char>(c);
            last = IsLower(c) ? Category::Lower : Category::Digit;
        } else {
            // Punctuation, spaces and every non-ASCII byte (letters without an
            // ASCII case among them) are dropped; a run becomes one separator.
            if (last != Category::None) last = Category::Separator;
        }
    }
    return out;
}

}  // namespace sdk::StringUtil
