#include "board/l10n.h"

#include "sdk/string_util.h"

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

std::string ClueKey(std::string_view levelName, std::string_view cardId) {
    return "Levels/" + sdk::StringUtil::ToSnakeCase(levelName) + "." + sdk::StringUtil::ToSnakeCase(cardId);
}

}  // namespace board
