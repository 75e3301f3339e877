#include "engine/tree.h"

#include <algorithm>
#include <memory>

#include "engine/node.h"
#include "engine/scene.h"

namespace engine::tree {

namespace {

// Set when the state below is destroyed at exit: nodes that outlive it (the
// scene manager's, say) must not reach into it from their destructors.
bool g_gone = false;

struct State {
    ~State() { g_gone = true; }
    std::vector<Node*> roots;
    std::vector<Ref<Node>> firstEnables;
    std::vector<Ref<Node>> firstEnablesRunning;
    std::vector<Node*> destroying;
    // The live nodes with an Update, and those with a LateUpdate, in tree
    // order, kept from one walk to the next until a node is added, moved,
    // deleted, or starts or stops being live.
    std::vector<Node*> updates, lateUpdates;
    bool liveValid = false;
    // The lists being walked now (nested walks push theirs): a node that dies
    // meanwhile is blanked out of each, so no walk reaches it.
    std::vector<std::vector<Node*>*> walking;
    uint64_t epoch = 1;
};

State& S() {
    static State s;
    return s;
}

/// The live nodes past their first enable that have the hook `has`.
void CollectLive(Node& node, bool (Node::*has)() const, std::vector<Node*>& out) {
    if (!node.IsActiveInTree()) return;
    if (node.IsEnabled() && !node.NeedsFirstEnable() && (node.*has)()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectLive(*child, has, out);
}

void CollectBoth(Node& node, std::vector<Node*>& updates, std::vector<Node*>& lateUpdates) {
    if (!node.IsActiveInTree()) return;
    if (node.IsEnabled() && !node.NeedsFirstEnable()) {
        if (node.HasUpdateHook()) updates.push_back(&node);
        if (node.HasLateUpdateHook()) lateUpdates.push_back(&node);
    }
    for (const auto& child : node.Children()) CollectBoth(*child, updates, lateUpdates);
}

void Walk(std::vector<Node*>& nodes, const auto& fn) {
    auto& walking = S().walking;
    walking.push_back(&nodes);
    for (Node* node : nodes)
        if (node && !node->IsExpired() && node->IsLive()) fn(*node);
    walking.pop_back();
}

/// Calls `fn` on each live node that has the hook `has` (the list `cached`
/// keeps for State::updates or State::lateUpdates).
template <class Fn>
void ForEachLive(bool (Node::*has)() const, std::vector<Node*> State::*cached, Fn&& fn) {
    auto& state = S();
    if (!state.walking.empty()) {
        // A hook started a nested walk (rare): it gets a list of its own.
        std::vector<Node*> local;
        for (Node* root : state.roots) CollectLive(*root, has, local);
        Walk(local, fn);
        return;
    }
    if (!state.liveValid) {
        state.updates.clear();
        state.lateUpdates.clear();
        for (Node* root : state.roots) CollectBoth(*root, state.updates, state.lateUpdates);
        state.liveValid = true;
    }
    Walk(state.*cached, fn);
}

void CollectLayersBelow(Node& node, std::vector<Layer>& out) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveInTree()) continue;
        if (child->HasDrawOrder()) out.push_back({child.get(), child->GetDrawOrder()});
        CollectLayersBelow(*child, out);
    }
}

}  // namespace

const std::vector<Node*>& Roots() { return S().roots; }

void AddRoot(Node& root) {
    if (g_gone) return;
    auto& roots = S().roots;
    if (std::find(roots.begin(), roots.end(), &root) != roots.end()) return;
    // The shown scene is walked first, so that persistent objects draw above it.
    if (dynamic_cast<Scene*>(&root))
        roots.insert(roots.begin(), &root);
    else
        roots.push_back(&root);
    BumpEpoch();
    LiveSetChanged();
}

void RemoveRoot(Node& root) {
    if (g_gone) return;
    std::erase(S().roots, &root);
    LiveSetChanged();
}

void QueueFirstEnable(Node& node) {
    if (!g_gone) S().firstEnables.emplace_back(node);
}

void RunFirstEnables() {
    auto& state = S();
    // A first-enable hook may make further nodes live; they start in this pass too.
    for (int guard = 0; guard < 64 && !state.firstEnables.empty(); ++guard) {
        state.firstEnablesRunning.swap(state.firstEnables);
        for (auto& ref : state.firstEnablesRunning)
            if (Node* n = ref.Get()) n->RunFirstEnableIfPending();
        state.firstEnablesRunning.clear();
    }
}

void RunUpdate(float dt) {
    ForEachLive(&Node::HasUpdateHook, &State::updates, [dt](Node& n) { n.Update(dt); });
}

void RunLateUpdate() {
    ForEachLive(&Node::HasLateUpdateHook, &State::lateUpdates, [](Node& n) { n.LateUpdate(); });
}

void RunRectChanges() {
    // A rebuild may add nodes but no roots; the index keeps it safe either way.
    for (size_t i = 0; i < S().roots.size(); ++i) S().roots[i]->RunRectChecks(false, false);
}

void LiveSetChanged() {
    if (!g_gone) S().liveValid = false;
}

void ForgetNode(Node& node) {
    if (g_gone) return;
    S().liveValid = false;
    for (std::vector<Node*>* walk : S().walking)
        std::replace(walk->begin(), walk->end(), &node, static_cast<Node*>(nullptr));
}

void QueueDestroy(Node& node) {
    if (!g_gone) S().destroying.push_back(&node);
}

void ForgetDestroy(Node& node) {
    if (!g_gone) std::erase(S().destroying, &node);
}

int PendingDestroyCount() { return static_cast<int>(S().destroying.size()); }

void FlushDestroyed() {
    auto& list = S().destroying;
    // Destroy hooks may destroy more; those go in this pass as well.
    while (!list.empty()) {
        Node* node = list.front();
        list.erase(list.begin());
        if (Node* parent = node->GetParent())
            parent->RemoveChildNow(*node);
        else
            node->RunDestroyHooks();  // a root is owned elsewhere: only its hooks run
    }
}

uint64_t Epoch() { return g_gone ? 0 : S().epoch; }
void BumpEpoch() {
    if (!g_gone) ++S().epoch;
}

void CollectLayers(std::vector<Layer>& out) {
    out.clear();
    for (Node* root : S().roots) {
        if (!root->IsActiveInTree()) continue;
        out.push_back({root, root->HasDrawOrder() ? root->GetDrawOrder() : 0});
        CollectLayersBelow(*root, out);
    }
    std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
}

const Camera* ScreenCamera() {
    for (Node* root : S().roots)
        if (auto* scene = dynamic_cast<Scene*>(root); scene && scene->IsActiveInTree()) return &scene->GetCamera();
    return nullptr;
}

Matrix ScreenFromWorld() {
    const Camera* camera = ScreenCamera();
    return camera ? camera->ScreenFromWorld() : Matrix{};
}

void Reset() {
    auto& state = S();
    state.firstEnables.clear();
    state.destroying.clear();
    state.updates.clear();
    state.lateUpdates.clear();
    state.liveValid = false;
}

}  // namespace engine::tree
