#pragma once
// Opening a web page in the device's browser. Only http and https addresses
// are opened, and never through a shell: the address reaches the browser
// launcher as one argument, so no character of it is interpreted.
#include <functional>
#include <string>
#include <string_view>

namespace engine::web {

/// True for an absolute http or https address with a host, no spaces, no
/// control characters and no backslashes.
bool IsWebAddress(std::string_view url);

/// Opens `url` when `IsWebAddress` holds; false (with a log line) otherwise or
/// when the launcher fails. A headless run (tests, the playtest driver) never
/// starts a browser: it records the address only.
bool OpenPage(std::string_view url);

/// The last address `OpenPage` accepted in this run, "" when none.
const std::string& LastOpenedPage();
/// Replaces the launcher (tests); an empty function restores the default.
void SetLauncher(std::function<bool(const std::string&)> launcher);

}  // namespace engine::web
