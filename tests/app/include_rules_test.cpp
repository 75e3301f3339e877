// The rules apart from screens, read from the includes of the source tree: a
// feature's rules and records include no view, the shared foundation of the
// hub includes no feature, and the home screen names no feature. A planted
// include shows that each rule bites.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Folders (below src/) whose files are features' rules and records, apart
/// from the view files among them. Every folder of the menu is a feature but
/// its shell and home screen, so a new feature's folder is held to the rule
/// as soon as it exists.
const std::vector<std::string> OtherFeatureFolders{"town", "leagues", "play/combo"};
const std::vector<std::string> MenuFolders{"menu/shell", "menu/home"};

std::vector<std::string> FeatureFolders(const fs::path& src) {
    std::vector<std::string> out = OtherFeatureFolders;
    if (fs::exists(src / "menu"))
        for (const auto& e : fs::directory_iterator(src / "menu")) {
            const std::string rel = fs::relative(e.path(), src).generic_string();
            if (e.is_directory() && std::find(MenuFolders.begin(), MenuFolders.end(), rel) == MenuFolders.end())
                out.push_back(rel);
        }
    return out;
}
/// Single files of rules beside views.
const std::vector<std::string> RuleFiles{"menu/cycle_progress_data.h",     "menu/cycle_progress_data.cpp",
                                         "menu/cycle_feature_service.h",   "menu/event_window.h",
                                         "menu/event_window.cpp",          "play/escape/mechanism_rules.h",
                                         "play/escape/mechanism_rules.cpp"};

/// A view: a screen, a dialog, a widget or what builds one.
bool IsViewPath(const std::string& path) {
    static const std::regex view(
        R"((^|/)(views|ui)/|_(view|views|popup|button|entry|effect|effects|layout)\.(h|cpp)$|^hub/foundation/(popup|kit_views)\.h$)");
    return std::regex_search(path, view);
}

/// A file of a feature: in a folder of the menu other than its shell and home
/// screen, or in another feature's folder.
bool IsFeaturePath(const std::string& path) {
    for (const std::string& folder : OtherFeatureFolders)
        if (path.starts_with(folder + "/")) return true;
    if (!path.starts_with("menu/")) return false;
    const auto slash = path.find('/', 5);
    if (slash == std::string::npos) return false;  // the menu's own shared files
    const std::string folder = path.substr(0, slash);
    return std::find(MenuFolders.begin(), MenuFolders.end(), folder) == MenuFolders.end();
}

std::vector<std::string> Includes(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    return out;
}

bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

/// Every broken rule under `src`, one line each ("file: include").
std::vector<std::string> Violations(const fs::path& src) {
    std::vector<std::string> out;
    auto check = [&](const fs::path& file, auto&& forbidden, const char* rule) {
        const std::string rel = fs::relative(file, src).generic_string();
        for (const std::string& inc : Includes(file))
            if (forbidden(inc)) out.push_back(rel + ": " + inc + " (" + rule + ")");
    };
    auto ruleFile = [&](const fs::path& file) {
        if (!IsViewPath(fs::relative(file, src).generic_string()))
            check(file, IsViewPath, "a feature's rules and records include no view");
    };
    for (const std::string& folder : FeatureFolders(src)) {
        if (!fs::exists(src / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(src / folder))
            if (e.is_regular_file() && IsSource(e.path())) ruleFile(e.path());
    }
    for (const std::string& file : RuleFiles)
        if (fs::exists(src / file)) ruleFile(src / file);
    if (fs::exists(src / "hub/foundation"))
        for (const auto& e : fs::recursive_directory_iterator(src / "hub/foundation"))
            if (e.is_regular_file() && IsSource(e.path()))
                check(
                    e.path(),
                    [](const std::string& inc) {
                        return !inc.starts_with("engine/") && !inc.starts_with("sdk/") &&
                               !inc.starts_with("hub/foundation/");
                    },
                    "hub/foundation includes no feature");
    // The home screen lays out what features register and names none of them.
    if (fs::exists(src / "menu/home"))
        for (const auto& e : fs::recursive_directory_iterator(src / "menu/home"))
            if (e.is_regular_file() && IsSource(e.path()))
                check(e.path(), IsFeaturePath, "the home screen names no feature");
    return out;
}

const fs::path SourceRoot = fs::path(CASEBOOK_TEST_CONTENT).parent_path() / "src";

TEST(IncludeRules, TheSourceTreeKeepsRulesApartFromScreens) {
    ASSERT_TRUE(fs::exists(SourceRoot / "menu/energy/energy_data.h")) << SourceRoot;
    const auto found = Violations(SourceRoot);
    for (const auto& v : found) ADD_FAILURE() << v;
    EXPECT_TRUE(found.empty());
}

TEST(IncludeRules, APlantedIncludeBreaksEachRule) {
    const fs::path root = fs::temp_directory_path() / ("casebook_include_rules_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto plant = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    };
    plant("menu/spin/spin_data.h", "#pragma once\n#include \"engine/json.h\"\n#include \"menu/spin/spin_data.h\"\n");
    plant("menu/spin/spin_popup.h", "#include \"engine/ui/button.h\"\n");  // a view may include views
    plant("hub/foundation/theme.h", "#include \"engine/ui/button.h\"\n#include \"hub/foundation/popup.h\"\n");
    EXPECT_TRUE(Violations(root).empty());

    struct Case {
        const char* file;
        const char* include;
    };
    for (const Case& c : {Case{"menu/spin/spin_data.h", "menu/spin/spin_popup.h"},
                          Case{"menu/energy/energy_data.cpp", "engine/ui/label.h"},
                          // A feature folder nobody has listed yet.
                          Case{"menu/shop/shop_offers.h", "menu/shop/shop_popup.h"},
                          Case{"town/rules/game_town_manager.h", "town/views/town_view.h"},
                          Case{"menu/event_window.cpp", "hub/foundation/kit_views.h"},
                          Case{"hub/foundation/theme.h", "menu/spin/spin_data.h"},
                          Case{"menu/home/home_manager.cpp", "menu/energy/game_energy_manager.h"},
                          Case{"hub/foundation/audio.cpp", "hub/game_manager.h"}}) {
        plant(c.file, std::string("#include \"") + c.include + "\"\n");
        const auto found = Violations(root);
        ASSERT_EQ(found.size(), 1u) << c.file << " <- " << c.include;
        EXPECT_NE(found[0].find(c.include), std::string::npos) << found[0];
        fs::remove(root / c.file);
    }
    fs::remove_all(root);
}

}  // namespace
