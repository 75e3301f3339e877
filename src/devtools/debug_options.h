#pragma once
// The developer options: one table of named options in categories, shown by
// the debug panel and run by the playtest command `debug NAME [VALUE]`. Each
// option reads or changes a feature through the hub, an object of the shown
// scene or a preference; the table keeps no value of its own. The options
// hand out coins, ad-free days and progress, so they exist in debug runs only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace game {

/// How the panel presents an option.
enum class DebugOptionKind { Action, Toggle, Int, Float, Text, Choice };

/// One option. An action has `Run`; the others read their value from the place
/// they write it: a toggle through `GetBool`/`SetBool`, a number through
/// `GetNumber`/`SetNumber`, a text or a choice (the member's name) through
/// `GetText`/`SetText`. A setter stores what the feature's own setter stores
/// (a level number below 1 becomes 1, coins below 0 become 0).
struct DebugOption {
    /// `Name` is what the panel shows; `Member`, when set, is the member's own
    /// name where the two differ. Either finds the option.
    std::string Category, Name, Member;
    DebugOptionKind Kind = DebugOptionKind::Action;
    /// Higher comes first within its category; equal keeps declaration order.
    int Priority = 0;
    std::function<void()> Run;
    std::function<bool()> GetBool;
    std::function<void(bool)> SetBool;
    std::function<double()> GetNumber;
    std::function<void(double)> SetNumber;
    std::function<std::string()> GetText;
    std::function<void(const std::string&)> SetText;
    std::vector<std::string> Choices;
};

/// The table. Made once per debug run (`Install`), after which `Current`
/// answers it; null in release runs.
class DebugOptions {
public:
    static DebugOptions* Current();
    /// Makes the table in a debug run; does nothing in a release run or once made.
    static void Install();

    DebugOptions();
    const std::vector<DebugOption>& Options() const { return _options; }
    /// Categories in panel order (alphabetical, as the option names are
    /// grouped on the panel), options of each by priority then declaration.
    std::vector<std::string> Categories() const;
    std::vector<const DebugOption*> InCategory(std::string_view category) const;
    const DebugOption* Find(std::string_view name) const;

    /// The value as the panel shows it: "true"/"false", the number, the text
    /// or the member name; empty for an action.
    static std::string ReadValue(const DebugOption& option);
    /// Runs an action (the value is ignored) or writes a value given as text.
    /// Empty on success, else why nothing was written.
    static std::string Apply(const DebugOption& option, std::string_view value);

    /// The change notification of the options class; the game's options never raise it.
    engine::Signal<const std::string&> PropertyChanged;
    void OnPropertyChanged(const std::string& name) { PropertyChanged.Emit(name); }
    /// Raised by options that close the panel (`BreakPiggyBank`) or have it
    /// reopen so its values refresh (`ResetTestingVariant`).
    engine::Signal<> HidePanelRequested, ReopenPanelRequested;

    /// Builders, for the files that declare a category's options.
    DebugOption& Action(std::string category, std::string name, std::function<void()> run, int priority = 0);
    DebugOption& Toggle(std::string category, std::string name, std::function<bool()> get,
                        std::function<void(bool)> set);
    DebugOption& Int(std::string category, std::string name, std::function<int()> get, std::function<void(int)> set);
    DebugOption& Float(std::string category, std::string name, std::function<float()> get,
                       std::function<void(float)> set);
    DebugOption& Text(std::string category, std::string name, std::function<std::string()> get,
                      std::function<void(const std::string&)> set);
    DebugOption& Choice(std::string category, std::string name, std::vector<std::string> choices,
                        std::function<std::string()> get, std::function<void(const std::string&)> set);

    /// Records the member name of the option shown as `name`.
    void SetMember(std::string_view name, std::string member);

private:
    std::vector<DebugOption> _options;
};

// The categories, each declared in its own file.
void AddLiveOpsDebugOptions(DebugOptions& options);   // Balancy, CloudSave, Combo, MAX
void AddMetaDebugOptions(DebugOptions& options);      // DailyChallenge, Daily Reward, Energy, Piggy Bank, Spin, ...
void AddGameDebugOptions(DebugOptions& options);      // Game, Inventory, Main Levels, Witness, LevelQuest, Scenes
void AddProgressDebugOptions(DebugOptions& options);  // EscapeRoom, Event Calendar, League, Story, Town, ZZZ-Dummy

}  // namespace game
