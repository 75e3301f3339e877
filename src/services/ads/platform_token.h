#pragma once
// An identifier that differs per platform: advert-unit ids, attribution tokens.
#include <string>

namespace game {

/// One token per platform, set as content. This build runs the Android one.
struct PlatformToken {
    std::string AndroidToken;
    std::string IOSToken;

    PlatformToken() = default;
    PlatformToken(std::string android, std::string ios) : AndroidToken(std::move(android)), IOSToken(std::move(ios)) {}

    /// The token of the platform the game is built for (may be empty).
    const std::string& GetToken() const {
#if defined(__APPLE__)
        return IOSToken;
#else
        return AndroidToken;
#endif
    }
    /// Whether `token` is either platform's token (exact comparison).
    bool HasToken(const std::string& token) const { return token == AndroidToken || token == IOSToken; }
};

}  // namespace game
