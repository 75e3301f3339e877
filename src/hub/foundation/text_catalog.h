#pragma once
// The store of translations: one flat JSON object (key -> text) per language
// in content/texts/<code>.json, where <code> is a lower-case language code,
// optionally with a region ("en", "es", "zh-tw"). Files are read on first use.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class TextCatalog {
public:
    /// The language codes that have a file, sorted.
    std::vector<std::string> Languages() const;
    /// Makes the language of `code` current: an exact match first, then one
    /// whose code has a region part ("zh" matches "zh-tw"). False, and nothing
    /// changes, when none matches.
    bool SetCurrentLanguage(const std::string& code);
    const std::string& CurrentLanguage() const { return _current; }
    /// The text of `key` in `code` (or the current language); none when absent.
    std::optional<std::string> GetTranslation(const std::string& key, const std::string& code = {}) const;
    /// Adds texts of a language by hand (tests, and texts made at run time).
    void AddTexts(const std::string& code, std::map<std::string, std::string> texts);

private:
    const std::map<std::string, std::string>* Load(const std::string& code) const;
    mutable std::map<std::string, std::map<std::string, std::string>> _loaded;
    mutable std::map<std::string, bool> _missing;
    std::string _current;
};

}  // namespace game
