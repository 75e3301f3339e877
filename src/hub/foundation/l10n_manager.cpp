/*
 * Chooses and stores the active language and turns catalogue texts into display strings.
 * Initialize() resolves a starting language and hands it to SetActiveLanguage(), the one place
 * that changes and stores it, which calls the subclass hook and then raises the signal. The hook
 * in VEKL10NManager points the catalogue at the new language, and Localize() looks keys up there
 * and resolves their escapes. One static slot holds the manager that GetActive() returns.
 */
#include "hub/foundation/l10n_manager.h"

#include <algorithm>
#include <cstdio>

#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/string_extension.h"

namespace game {

namespace {
engine::Ref<BaseL10NManager>& ActiveSlot() {
    static engine::Ref<BaseL10NManager> active;
    return active;
}

bool Contains(const std::vector<SystemLanguage>& list, SystemLanguage l) {
    return std::find(list.begin(), list.end(), l) != list.end();
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads exactly `n` hex digits at `at`; -1 when they are not all there.
long ReadHex(const std::string& s, size_t at, size_t n) {
    if (at + n > s.size()) return -1;
    long v = 0;
    for (size_t i = 0; i < n; ++i) {
        int h = HexValue(s[at + i]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}
}  // namespace

BaseL10NManager::BaseL10NManager(std::string name) : engine::Node(std::move(name)) {}

BaseL10NManager::~BaseL10NManager() {
    // Another manager may have been registered since; its registration must survive the end of
    // this one.
    if (ActiveSlot().Get() == this) ActiveSlot().Reset();
}

BaseL10NManager* BaseL10NManager::GetActive() { return ActiveSlot().Get(); }
void BaseL10NManager::SetActive(BaseL10NManager* manager) { ActiveSlot().Reset(manager); }

// With no stored choice, a device set to zh_TW gives ChineseTraditional, then Chinese, and with
// the default supported list ends as English. English must itself be supported, or
// SetActiveLanguage() refuses it and nothing is set.
void BaseL10NManager::Initialize() {
    auto language =
        static_cast<SystemLanguage>(engine::prefs::GetInt(_prefKeyActiveLanguage, static_cast<int>(_activeLanguage)));
    if (language == SystemLanguage::Unknown) language = _deviceLanguage.value_or(LanguageHelper::DeviceLanguage());
    language = UnifyChineseLanguageDesignations(language);
    SetActiveLanguage(Contains(_supportedLanguages, language) ? language : SystemLanguage::English);
}

bool BaseL10NManager::SetActiveLanguage(SystemLanguage language) {
    if (!Contains(_supportedLanguages, language)) {
        engine::log::Error("Language `" + std::string(LanguageHelper::LanguageName(language)) + "` is not supported!");
        return false;
    }
    _activeLanguage = language;
    engine::prefs::SetInt(_prefKeyActiveLanguage, static_cast<int>(language));
    // The hook runs before the signal, so that listeners that read their texts again already get
    // the new language.
    InternalSetActiveLanguage(language);
    ActiveLanguageChangedCallback.Emit(language);
    return true;
}

bool BaseL10NManager::IsClueNeedFormat() const { return Contains(_clueFormatLanguages, _activeLanguage); }

SystemLanguage BaseL10NManager::UnifyChineseLanguageDesignations(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        return SystemLanguage::Chinese;
    return language;
}

// Makes one pass from left to right and never looks again at what an escape yielded, so an escaped
// backslash followed by n gives those two characters and no line break.
std::string BaseL10NManager::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[i + 1];
        // Zero means no match, which works because none of the cases yields a zero character.
        char simple = 0;
        switch (e) {
            case 'n':
                simple = '\n';
                break;
            case 't':
                simple = '\t';
                break;
            case 'r':
                simple = '\r';
                break;
            case 'f':
                simple = '\f';
                break;
            case 'v':
                simple = '\v';
                break;
            case 'a':
                simple = '\a';
                break;
            case 'e':
                simple = '\x1b';
                break;
            default:
                break;
        }
        if (simple) {
            out += simple;
            ++i;
        } else if (e == 'x' || e == 'u') {
            const size_t n = e == 'x' ? 2 : 4;
            long cp = ReadHex(text, i + 2, n);
            // Halves of a surrogate pair are not characters and are not joined here. Only the
            // backslash is written now; the loop then copies the rest as plain text.
            if (cp < 0 || (cp >= 0xD800 && cp <= 0xDFFF)) {
                out += text[i];  // a broken escape stays as written
                continue;
            }
            char hex[20];
            snprintf(hex, sizeof hex, "%lx", cp);
            out += StringExtension::GetUnicodeString(hex);
            i += 1 + n;
        } else if (!(e >= 'a' && e <= 'z') && !(e >= 'A' && e <= 'Z') && !(e >= '0' && e <= '9')) {
            out += e;  // an escaped symbol stands for itself ("\\", "\"", "\{")
            ++i;
        } else {
            out += text[i];  // unknown letter escape: left as written
        }
    }
    return out;
}

std::string BaseL10NManager::UnescapeValue(const std::string& text) {
    std::string once = Unescape(text);
    std::string out;
    out.reserve(once.size());
    for (size_t i = 0; i < once.size(); ++i) {
        // Catches doubly escaped breaks: two backslashes and n leave Unescape() as one backslash
        // and n, and become a line break here.
        if (once[i] == '\\' && i + 1 < once.size() && once[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += once[i];
        }
    }
    return out;
}

VEKL10NManager::VEKL10NManager(std::string name) : BaseL10NManager(std::move(name)) {}

void VEKL10NManager::InternalSetActiveLanguage(SystemLanguage language) {
    if (BackendLanguageCallback) BackendLanguageCallback(language);
    std::string code(LanguageHelper::To2LetterISOCode(language));
    // The language table holds upper-case codes but the catalogue is asked in lower case: Spanish
    // gives ES, then es.
    for (auto& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // When the catalogue has no such language its current one stays.
    _catalog.SetCurrentLanguage(code);
}

bool VEKL10NManager::CanLocalize(const std::string& key) const { return _catalog.GetTranslation(key).has_value(); }

std::string VEKL10NManager::Localize(const std::string& key, const std::string& defaultText,
                                     std::optional<SystemLanguage> language) const {
    std::string code;
    if (language) {
        code = std::string(LanguageHelper::To2LetterISOCode(*language));
        for (auto& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // The requested language is not passed to this test, so a key the catalogue cannot find
    // without it gives the default at once.
    if (!CanLocalize(key)) return defaultText;
    auto text = _catalog.GetTranslation(key, code);
    if (!text) text = _catalog.GetTranslation(key);
    // Only translations are unescaped; defaultText comes back exactly as passed in.
    return text ? Unescape(*text) : defaultText;
}

}  // namespace game
