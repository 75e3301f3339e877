#pragma once
// The language manager: keeps the active language (first from the device,
// later the player's choice), stores it under "PrefKey_ActiveLanguage", tells
// the text store and the live-ops back end, and turns keys into texts.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "hub/foundation/language_helper.h"
#include "hub/foundation/text_catalog.h"

namespace game {

/// Abstract manager. The hub owns one and registers it with `SetActive`;
/// `L10NString` reads through the registered one. Main thread only.
class BaseL10NManager : public engine::Node {
public:
    explicit BaseL10NManager(std::string name = "L10NManager");
    ~BaseL10NManager() override;

    /// Stored choice, else the device language; Chinese variants become
    /// Chinese; an unsupported result becomes English. Stores what it chose.
    virtual void Initialize();
    /// False (with an error log) for an unsupported language; otherwise stores
    /// it, applies it and raises `ActiveLanguageChangedCallback`, even when it
    /// was already active.
    bool SetActiveLanguage(SystemLanguage language);
    /// Whether clues of the active language need the clue formatter's extra pass.
    bool IsClueNeedFormat() const;
    virtual bool CanLocalize(const std::string& key) const = 0;
    /// The translation, or `defaultText` when there is none.
    virtual std::string Localize(const std::string& key, const std::string& defaultText,
                                 std::optional<SystemLanguage> language = {}) const = 0;

    static SystemLanguage UnifyChineseLanguageDesignations(SystemLanguage language);
    /// Resolves escape sequences ("\n", "\t", "\\", "\"", "\x41", "\u00e9" ...);
    /// an unknown or broken escape is left as written. Then any remaining
    /// backslash-n pair becomes a line break.
    static std::string UnescapeValue(const std::string& text);
    /// The escape pass alone (what translations get).
    static std::string Unescape(const std::string& text);

    SystemLanguage ActiveLanguage() const { return _activeLanguage; }
    const std::vector<SystemLanguage>& SupportedLanguages() const { return _supportedLanguages; }
    void SetSupportedLanguages(std::vector<SystemLanguage> v) { _supportedLanguages = std::move(v); }
    void SetClueFormatLanguages(std::vector<SystemLanguage> v) { _clueFormatLanguages = std::move(v); }
    /// Overrides the device language (tests, and a command-line choice).
    void SetDeviceLanguage(SystemLanguage language) { _deviceLanguage = language; }
    const std::string& PrefKeyActiveLanguage() const { return _prefKeyActiveLanguage; }

    /// Raised after every successful change, with the new language.
    engine::Signal<SystemLanguage> ActiveLanguageChangedCallback;
    bool IsInitialized = false;

    /// The manager `L10NString` reads through; null when none.
    static BaseL10NManager* GetActive();
    static void SetActive(BaseL10NManager* manager);

protected:
    virtual void InternalSetActiveLanguage(SystemLanguage language) {}

private:
    std::vector<SystemLanguage> _supportedLanguages{SystemLanguage::English, SystemLanguage::Spanish};
    std::vector<SystemLanguage> _clueFormatLanguages;
    std::string _prefKeyActiveLanguage = "PrefKey_ActiveLanguage";
    SystemLanguage _activeLanguage = SystemLanguage::Unknown;
    std::optional<SystemLanguage> _deviceLanguage;
};

/// The game's manager over the text catalogue of content/texts/<code>.json.
/// `BackendLanguageCallback` tells the live-ops back end (its bridge decides
/// whether it is ready to listen).
class VEKL10NManager : public BaseL10NManager {
public:
    explicit VEKL10NManager(std::string name = "L10NManager");
    bool CanLocalize(const std::string& key) const override;
    std::string Localize(const std::string& key, const std::string& defaultText,
                         std::optional<SystemLanguage> language = {}) const override;
    TextCatalog& Catalog() { return _catalog; }
    /// Set by the hub to the back-end bridge's `SetBalancyLanguage`.
    std::function<void(SystemLanguage)> BackendLanguageCallback;

protected:
    void InternalSetActiveLanguage(SystemLanguage language) override;

private:
    TextCatalog _catalog;
};

}  // namespace game
