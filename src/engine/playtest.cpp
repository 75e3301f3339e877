/*
 * Keeps one process-wide registry of commands, target resolvers and touch rules, plus the running
 * driver's pointer. Owned entries hold only a weak reference to their owner's life, so owners
 * never unregister: a dead owner's entry is skipped or erased when the registry is next searched.
 * Resolvers and rules are asked in order until one answers.
 */
#include "engine/playtest.h"

#include <map>

#include "engine/object.h"

namespace engine::playtest {

namespace {

struct Entry {
    Handler handler;
    std::weak_ptr<Object::Life> owner;
    // Tells an entry that never had an owner from one whose owner died; the weak pointer locks to
    // null in both cases.
    bool owned = false;
    bool Alive() const {
        if (!owned) return true;
        auto life = owner.lock();
        // A life still held elsewhere can be locked after its object has gone, so the pointer
        // inside is tested too.
        return life && life->object;
    }
};

struct ResolverEntry {
    Resolver resolver;
    std::weak_ptr<Object::Life> owner;
};

struct RuleEntry {
    TouchRule rule;
    std::weak_ptr<Object::Life> owner;
};

bool Dead(const std::weak_ptr<Object::Life>& owner) {
    auto life = owner.lock();
    return !life || !life->object;
}

struct Registry {
    std::map<std::string, Entry, std::less<>> commands;
    std::vector<ResolverEntry> resolvers;
    std::vector<RuleEntry> rules;
    Driver* driver = nullptr;
};

Registry& R() {
    // Built on first use, so a static initialiser in another source file can register before this
    // one's globals are set up.
    static Registry registry;
    return registry;
}

}  // namespace

Json Fail(std::string_view error) {
    Json answer = Json::Object();
    answer.Set("ok", false);
    answer.Set("error", error);
    return answer;
}

// An answer without a boolean `ok` counts as success, because handlers leave that member to the
// driver.
bool IsFailure(const Json& answer) { return answer["ok"].IsBool() && !answer["ok"].AsBool(); }

// The whole entry is replaced, so registering an owned name again this way makes it permanent.
void RegisterCommand(std::string name, Handler handler) { R().commands[std::move(name)] = {std::move(handler)}; }

void RegisterCommand(const Object& owner, std::string name, Handler handler) {
    R().commands[std::move(name)] = {std::move(handler), owner.GetLife(), true};
}

Handler FindCommand(std::string_view name) {
    auto it = R().commands.find(name);
    if (it == R().commands.end()) return {};
    if (!it->second.Alive()) {
        R().commands.erase(it);
        return {};
    }
    // Returned by copy, so a running handler may replace its own command.
    return it->second.handler;
}

std::vector<std::string> CommandNames() {
    std::vector<std::string> out;
    // Dead entries are left out but not erased here; names come out sorted, as the map keeps them.
    for (auto& [name, entry] : R().commands)
        if (entry.Alive()) out.push_back(name);
    return out;
}

void AddResolver(const Object& owner, Resolver resolver) {
    R().resolvers.push_back({std::move(resolver), owner.GetLife()});
}

Node* Resolve(std::string_view target) {
    auto& list = R().resolvers;
    std::erase_if(list, [](const ResolverEntry& e) { return Dead(e.owner); });
    // A copy: a resolver may add another.
    std::vector<Resolver> resolvers;
    for (auto& e : list) resolvers.push_back(e.resolver);
    for (auto& resolver : resolvers)
        if (Node* node = resolver(target)) return node;
    return nullptr;
}

void AddTouchRule(const Object& owner, TouchRule rule) { R().rules.push_back({std::move(rule), owner.GetLife()}); }

TouchVerdict JudgeTouch(const Node& hit, const Node& target) {
    auto& list = R().rules;
    std::erase_if(list, [](const RuleEntry& e) { return Dead(e.owner); });
    // A copy: a rule may add another.
    std::vector<TouchRule> rules;
    for (auto& e : list) rules.push_back(e.rule);
    for (auto& rule : rules)
        if (TouchVerdict verdict = rule(hit, target); verdict != TouchVerdict::NoSay) return verdict;
    return TouchVerdict::NoSay;
}

Driver* GetDriver() { return R().driver; }
// The pointer is borrowed: whoever sets it must clear it before the driver is destroyed.
void SetDriver(Driver* driver) { R().driver = driver; }

}  // namespace engine::playtest
