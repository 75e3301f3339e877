#include "engine/tree.h"

#include <algorithm>
#include <memory>

#include "engine/node.h"
#include "engine/scene.h"

namespace engine::tree {

namespace {

struct Entry {
    Node* node;
    std::weak_ptr<Object::Life> life;
};

// Set when the state below is destroyed at exit: nodes that outlive it (the
// scene manager's, say) must not reach into it from their destructors.
bool g_gone = false;

struct State {
    ~State() { g_gone = true; }
    std::vector<Node*> roots;
    std::vector<Ref<Node>> firstEnables;
    std::vector<Ref<Node>> firstEnablesRunning;
    std::vector<Node*> destroying;
    std::vector<Entry> snapshot;
    uint64_t epoch = 1;
};

State& S() {
    static State s;
    return s;
}

bool StillLive(const Entry& e) {
    auto life = e.life.lock();
    return life && life->object && e.node->IsLive();
}

void CollectLive(Node& node, std::vector<Entry>& out) {
    if (!node.IsActiveInTree()) return;
    if (node.IsEnabled() && !node.NeedsFirstEnable()) out.push_back({&node, node.GetLife()});
    for (const auto& child : node.Children()) CollectLive(*child, out);
}

template <class Fn>
void ForEachLive(Fn&& fn) {
    auto& snap = S().snapshot;
    snap.clear();
    for (Node* root : S().roots) CollectLive(*root, snap);
    // Hooks may start a nested walk (rare); walk a private copy then.
    std::vector<Entry> local;
    local.swap(snap);
    for (const Entry& e : local)
        if (StillLive(e)) fn(*e.node);
    local.clear();
    if (snap.empty()) snap.swap(local);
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
}

void RemoveRoot(Node& root) {
    if (!g_gone) std::erase(S().roots, &root);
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
    ForEachLive([dt](Node& n) { n.Update(dt); });
}

void RunLateUpdate() {
    ForEachLive([](Node& n) { n.LateUpdate(); });
}

namespace {
void CheckRects(Node& node) {
    if (!node.IsActiveInTree()) return;
    node.CheckRectChanged();
    for (size_t i = 0; i < node.Children().size(); ++i) CheckRects(*node.Children()[i]);
}
}  // namespace

void RunRectChanges() {
    // A rebuild may add nodes but no roots; the index keeps it safe either way.
    for (size_t i = 0; i < S().roots.size(); ++i) CheckRects(*S().roots[i]);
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
    state.snapshot.clear();
}

}  // namespace engine::tree
