#pragma once
// The name of the platform the game runs on, as the SDKs report it.

namespace sdk {

constexpr const char* PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "IPhonePlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

}  // namespace sdk
