/*
 * Checks that an address is http or https, passes it to a replaceable launcher or to SDL, and
 * remembers the last one that was accepted. Without a launcher, a headless or absent app only logs
 * the address and still counts it as opened.
 */
#include "engine/web_page.h"

#include <SDL.h>

#include <fmt/format.h>

#include <cctype>

#include "engine/app.h"
#include "engine/log.h"

namespace engine::web {

namespace {
std::string g_last;
std::function<bool(const std::string&)> g_launcher;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

void Reset() {
    g_last.clear();
    g_launcher = nullptr;
}
const app::ResetHook resetHook(&Reset);
}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    // Unsigned bytes matter here: as negative values, UTF-8 bytes above 0x7f would fail the first
    // comparison.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\' || c == '"' || c == '\'' || c == '`') return false;
    return true;
}

bool OpenPage(std::string_view url) {
    if (!IsWebAddress(url)) {
        log::Warning("Web page not opened: not an http or https address");
        return false;
    }
    std::string address(url);
    bool ok = true;
    if (g_launcher) {
        ok = g_launcher(address);
    } else if (app::Exists() && !app::Get().Config().headless) {
        // SDL starts the desktop's opener with the address as its own argument.
        ok = SDL_OpenURL(address.c_str()) == 0;
        if (!ok) log::Warning(fmt::format("Web page could not be opened: {}", SDL_GetError()));
    } else {
        log::Info(fmt::format("Web page (headless, not launched): {}", address));
    }
    // A failed launch keeps the previously remembered address.
    if (ok) g_last = std::move(address);
    return ok;
}

const std::string& LastOpenedPage() { return g_last; }

// An empty function brings back the default way of opening pages.
void SetLauncher(std::function<bool(const std::string&)> launcher) { g_launcher = std::move(launcher); }

}  // namespace engine::web
