#pragma once
// The SDK's settings objects, found by type through registered providers.
#include <memory>
#include <string>
#include <typeindex>

namespace sdk {

/// Base of a settings object.
struct ITavoSettingsInfo {
    virtual ~ITavoSettingsInfo() = default;
    virtual std::string HelpAddress() const { return {}; }
};

/// Supplies one settings object.
struct ITavoSettingsProvider {
    virtual ~ITavoSettingsProvider() = default;
    virtual std::string Name() const = 0;
    virtual std::shared_ptr<ITavoSettingsInfo> GetSettings() = 0;
    virtual void ApplySettings(std::shared_ptr<ITavoSettingsInfo> settings) = 0;
};

/// Providers register before first use; the cache is filled on first use.
class TavoSettingsService {
public:
    static void RegisterProvider(std::shared_ptr<ITavoSettingsProvider> provider);
    /// The settings of type T, or null after logging
    /// "Tavo Settings Service: Failed to find settings provider for type '<T>'. ...".
    template <class T>
    static std::shared_ptr<T> GetSettings(const std::string& typeName) {
        return std::dynamic_pointer_cast<T>(
            Find(typeid(T), typeName, [](ITavoSettingsInfo& s) { return dynamic_cast<T*>(&s) != nullptr; }));
    }
    static void Reset();

private:
    static std::shared_ptr<ITavoSettingsInfo> Find(std::type_index type, const std::string& typeName,
                                                   bool (*matches)(ITavoSettingsInfo&));
};

}  // namespace sdk
