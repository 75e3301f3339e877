/*
 * Reads a language's texts when they are first asked for and answers key lookups from memory.
 * Codes are lowered on the way in, so the cached maps, the current language and the lookups share
 * one spelling. Load remembers both the maps it has read and the codes that gave nothing; both
 * caches are mutable because const lookups fill them.
 */
#include "hub/foundation/text_catalog.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "hub/foundation/string_extension.h"

namespace game {

using StringExtension::ToLowerAscii;

std::vector<std::string> TextCatalog::Languages() const {
    std::vector<std::string> codes;
    for (auto& name : engine::assets::Names("texts")) {
        std::string code = name;
        // "en.json" has its dot at 2, and 2 + 5 equals its size of 7, so it becomes "en"; a name
        // without that ending stays whole.
        if (auto dot = code.rfind(".json"); dot != std::string::npos && dot + 5 == code.size()) code.resize(dot);
        codes.push_back(ToLowerAscii(code));
    }
    // Languages that exist only through AddTexts are listed too, so they can be made current.
    for (auto& [code, texts] : _loaded)
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool TextCatalog::SetCurrentLanguage(const std::string& code) {
    const std::string wanted = ToLowerAscii(code);
    auto languages = Languages();
    for (auto& l : languages)
        if (l == wanted) return _current = l, true;
    // The list is sorted, so the first region wins: "zh" takes "zh-cn" before "zh-tw". The
    // separator test keeps "e" from matching "en".
    for (auto& l : languages)
        if (l.size() > wanted.size() && l.compare(0, wanted.size(), wanted) == 0 &&
            (l[wanted.size()] == '-' || l[wanted.size()] == '_'))
            return _current = l, true;
    return false;
}

const std::map<std::string, std::string>* TextCatalog::Load(const std::string& code) const {
    if (code.empty()) return nullptr;
    if (auto it = _loaded.find(code); it != _loaded.end()) return &it->second;
    // A code that failed is not read again, so an absent language costs its two read attempts only
    // once.
    if (_missing.count(code)) return nullptr;
    engine::Json json;
    std::string error;
    if (!engine::assets::ReadJson("texts", code, json, &error) &&
        !engine::assets::ReadJson("texts", code + ".json", json, &error)) {
        _missing[code] = true;
        return nullptr;
    }
    if (!json.IsObject()) {
        engine::log::Error("Texts " + code + " are not a JSON object: " + error);
        _missing[code] = true;
        return nullptr;
    }
    auto& texts = _loaded[code];
    json.ForEach([&](const std::string& key, const engine::Json& value) {
        // Values that are not strings are skipped, and their keys then count as absent.
        if (value.IsString()) texts[key] = value.AsString();
    });
    // Inserting into a std::map does not move its elements, so this pointer stays valid while
    // other languages load.
    return &texts;
}

std::optional<std::string> TextCatalog::GetTranslation(const std::string& key, const std::string& code) const {
    const auto* texts = Load(code.empty() ? _current : ToLowerAscii(code));
    if (!texts) return std::nullopt;
    auto it = texts->find(key);
    if (it == texts->end()) return std::nullopt;
    return it->second;
}

void TextCatalog::AddTexts(const std::string& code, std::map<std::string, std::string> texts) {
    auto& target = _loaded[ToLowerAscii(code)];
    _missing.erase(ToLowerAscii(code));
    // A key already present takes the new text; the language's other keys stay.
    for (auto& [k, v] : texts) target[k] = std::move(v);
}

}  // namespace game
