#include "board/l10n.h"

namespace board {

namespace {
Translator& CurrentTranslator() {
    static Translator translator;
    return translator;
}
bool& ClueNeedFormat() {
    static bool value = false;
    return value;
}
}  // namespace

std::string L10NString::LocalizedValue() const {
    if (Key.empty() || !CurrentTranslator()) return Value;
    std::string text = CurrentTranslator()(Key);
    return text.empty() ? Value : text;
}

void SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }
bool IsClueNeedFormat() { return ClueNeedFormat(); }
void SetClueNeedFormat(bool value) { ClueNeedFormat() = value; }

}  // namespace board

namespace board {

namespace {
enum class Category { None, Space, Lower, Upper, Digit, Other };
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string ToSnakeCase(std::string_view text) {
    std::string out;
    Category last = Category::None;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            out += c;
            last = Category::None;
        } else if (IsUpper(c)) {
            const bool nextLower = i + 1 < text.size() && IsLower(text[i + 1]);
            if (last == Category::Space || last == Category::Lower ||
                (last != Category::Digit && last != Category::None && i > 0 && nextLower))
                out += '_';
            out += static_cast<char>(c - 'A' + 'a');
            last = Category::Upper;
        } else if (IsLower(c) || IsDigit(c)) {
            if (last == Category::Space) out += '_';
            out += c;
            last = IsDigit(c) ? Category::Digit : Category::Lower;
        } else if (last != Category::None) {
            last = Category::Space;
        }
    }
    return out;
}

std::string ClueKey(std::string_view levelName, std::string_view cardId) {
    return "Levels/" + ToSnakeCase(levelName) + "." + ToSnakeCase(cardId);
}

}  // namespace board
