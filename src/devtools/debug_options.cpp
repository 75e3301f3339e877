/*
 * Builds the table of debug options and turns their values to and from text. The constructor hands
 * the table to four functions, which append options through the builders, each storing an action
 * or a getter and setter. A caller finds an option by name, reads it with ReadValue and writes it
 * with Apply, which checks toggles, numbers and choices before it calls the setter. Int and float
 * options share one pair of double functions, so their builders wrap the typed ones.
 */
#include "devtools/debug_options.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/app.h"
#include "engine/global_slot.h"

namespace game {

namespace {

const engine::app::ResetHook g_reset([] { engine::GlobalSlot<DebugOptions>().reset(); });

// Strips spaces and tabs only; a line break stays. The result is a view into the caller's text and
// must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The result says whether the text was understood, not its value: "off" sets out to false and
// returns true. Matching is exact, so "True" is refused and out stays as it was.
bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1" || text == "on") return out = true, true;
    if (text == "false" || text == "0" || text == "off") return out = false, true;
    return false;
}

// A whole number for an int option (saturated to int's range), any finite
// number for a float option.
bool ParseNumber(std::string_view text, bool whole, double& out) {
    if (text.empty()) return false;
    if (whole) {
        long long v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The tail is checked before the range, because from_chars reads past the digits even when
        // the number is too big: "12x" and "3.5" are refused, while a row of twenty nines goes on
        // to be capped.
        if (end != text.data() + text.size()) return false;
        // On overflow from_chars leaves v at 0, so the sign character alone picks the limit.
        if (ec == std::errc::result_out_of_range)
            v = text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        else if (ec != std::errc())
            return false;
        // Caps numbers that fit long long but not int: 3000000000 becomes 2147483647.
        out = static_cast<double>(
            std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        return true;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", which isfinite refuses. A number beyond double's
    // range, such as 1e999, is refused too, not capped as whole numbers are.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

DebugOptions* DebugOptions::Current() { return engine::GlobalSlot<DebugOptions>().get(); }

// The constructor finishes before the slot is filled, so Current is still null while options are
// being declared; the declaring functions must use the reference they are given.
void DebugOptions::Install() {
    if (!engine::app::IsDebug() || Current()) return;
    engine::GlobalSlot<DebugOptions>() = std::make_unique<DebugOptions>();
}

DebugOptions::DebugOptions() {
    AddLiveOpsDebugOptions(*this);
    AddMetaDebugOptions(*this);
    AddGameDebugOptions(*this);
    AddProgressDebugOptions(*this);
}

std::vector<std::string> DebugOptions::Categories() const {
    std::vector<std::string> out;
    for (const DebugOption& o : _options)
        if (std::find(out.begin(), out.end(), o.Category) == out.end()) out.push_back(o.Category);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<const DebugOption*> DebugOptions::InCategory(std::string_view category) const {
    std::vector<const DebugOption*> out;
    for (const DebugOption& o : _options)
        if (o.Category == category) out.push_back(&o);
    // Stable, so equal priorities keep their order: options declared with 0, 5, 0 come out as
    // second, first, third.
    std::stable_sort(out.begin(), out.end(),
                     [](const DebugOption* a, const DebugOption* b) { return a->Priority > b->Priority; });
    return out;
}

// The first match in declaration order wins, whether by Name or Member, so a Member equal to a
// later option's Name hides that option. Case counts, and an unknown name gives null.
const DebugOption* DebugOptions::Find(std::string_view name) const {
    for (const DebugOption& o : _options)
        if (o.Name == name || (!o.Member.empty() && o.Member == name)) return &o;
    return nullptr;
}

void DebugOptions::SetMember(std::string_view name, std::string member) {
    for (DebugOption& o : _options)
        if (o.Name == name) o.Member = member;
}

std::string DebugOptions::ReadValue(const DebugOption& option) {
    switch (option.Kind) {
        case DebugOptionKind::Action:
            return {};
        case DebugOptionKind::Toggle:
            return option.GetBool() ? "true" : "false";
        case DebugOptionKind::Int:
            return fmt::format("{}", static_cast<long long>(option.GetNumber()));
        case DebugOptionKind::Float:
            // Six significant digits: 1234567 reads as 1.23457e+06, so writing the shown text back
            // can change the value.
            return fmt::format("{:g}", option.GetNumber());
        case DebugOptionKind::Text:
        case DebugOptionKind::Choice:
            return option.GetText();
    }
    return {};
}

// A refused value returns before the setter runs, so the feature keeps what it had. Text loses its
// outer blanks but is otherwise passed on unchecked, even when empty.
std::string DebugOptions::Apply(const DebugOption& option, std::string_view valueIn) {
    const std::string_view value = Trimmed(valueIn);
    switch (option.Kind) {
        case DebugOptionKind::Action:
            option.Run();
            return {};
        case DebugOptionKind::Toggle: {
            bool on = false;
            if (!ParseBool(value, on)) return fmt::format("{} takes true or false, not \"{}\"", option.Name, value);
            option.SetBool(on);
            return {};
        }
        case DebugOptionKind::Int:
        case DebugOptionKind::Float: {
            double number = 0;
            if (!ParseNumber(value, option.Kind == DebugOptionKind::Int, number))
                return fmt::format("{} takes a {}, not \"{}\"", option.Name,
                                   option.Kind == DebugOptionKind::Int ? "whole number" : "number", value);
            option.SetNumber(number);
            return {};
        }
        case DebugOptionKind::Text:
            option.SetText(std::string(value));
            return {};
        case DebugOptionKind::Choice:
            if (std::find(option.Choices.begin(), option.Choices.end(), value) == option.Choices.end())
                return fmt::format("{} takes one of {}, not \"{}\"", option.Name, fmt::join(option.Choices, ", "),
                                   value);
            option.SetText(std::string(value));
            return {};
    }
    return {};
}

// As with the other builders, the returned reference holds only until the next option is added,
// since emplace_back may move the table. Pointers from Find and InCategory end the same way.
DebugOption& DebugOptions::Action(std::string category, std::string name, std::function<void()> run, int priority) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Action;
    o.Priority = priority;
    o.Run = std::move(run);
    return o;
}

DebugOption& DebugOptions::Toggle(std::string category, std::string name, std::function<bool()> get,
                                  std::function<void(bool)> set) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Toggle;
    o.GetBool = std::move(get);
    o.SetBool = std::move(set);
    return o;
}

DebugOption& DebugOptions::Int(std::string category, std::string name, std::function<int()> get,
                               std::function<void(int)> set) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Int;
    o.GetNumber = [get = std::move(get)] { return static_cast<double>(get()); };
    // The cast is defined only for values within int's range. Apply guarantees that through
    // ParseNumber; code calling SetNumber directly must keep to the range itself.
    o.SetNumber = [set = std::move(set)](double v) { set(static_cast<int>(v)); };
    return o;
}

DebugOption& DebugOptions::Float(std::string category, std::string name, std::function<float()> get,
                                 std::function<void(float)> set) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Float;
    o.GetNumber = [get = std::move(get)] { return static_cast<double>(get()); };
    // A value past float's range is capped rather than turned into infinity.
    o.SetNumber = [set = std::move(set)](double v) {
        set(static_cast<float>(
            std::clamp<double>(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max())));
    };
    return o;
}

DebugOption& DebugOptions::Text(std::string category, std::string name, std::function<std::string()> get,
                                std::function<void(const std::string&)> set) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Text;
    o.GetText = std::move(get);
    o.SetText = std::move(set);
    return o;
}

DebugOption& DebugOptions::Choice(std::string category, std::string name, std::vector<std::string> choices,
                                  std::function<std::string()> get, std::function<void(const std::string&)> set) {
    DebugOption& o = _options.emplace_back();
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = DebugOptionKind::Choice;
    // The list is fixed when the option is declared. Only Apply compares a value with it; the
    // getter's text and a direct SetText call go unchecked.
    o.Choices = std::move(choices);
    o.GetText = std::move(get);
    o.SetText = std::move(set);
    return o;
}

}  // namespace game
