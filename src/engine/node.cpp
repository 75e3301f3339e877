/*
 * Keeps the ownership tree of nodes and turns changes to it into lifecycle hooks. Adopting,
 * reparenting, root marking and active switches end in PropagateActive, which walks down the
 * subtree and passes a changed state to SetLive, where the create, enable and disable hooks run.
 * Adopting or detaching a child also bumps the tree's epoch, so cached rectangles are checked
 * again. Destruction marks and disables the whole subtree first, and only then do its bindings
 * expire.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/tree.h"

namespace engine {

Node::Node(std::string name, const Layout& layout) : _name(std::move(name)) { SetLayout(layout); }

Node::~Node() {
    tree::ForgetNode(*this);
    if (_isRoot) tree::RemoveRoot(*this);
    if (_destroying) tree::ForgetDestroy(*this);
    // Children go first, while this node is still a valid parent for them.
    _children.clear();
}

// ---- identity ---------------------------------------------------------------

void Node::AddTag(std::string_view tag) {
    if (!HasTag(tag)) _tags.emplace_back(tag);
}

bool Node::HasTag(std::string_view tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

void Node::RemoveTag(std::string_view tag) {
    std::erase_if(_tags, [&](const std::string& t) { return t == tag; });
}

// ---- tree -------------------------------------------------------------------

Node& Node::AdoptChild(std::unique_ptr<Node> child, int index) {
    Node& ref = *child;
    child->_parent = this;
    if (index < 0 || index > ChildCount())
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
    tree::BumpEpoch();
    tree::LiveSetChanged();
    ref.MarkRectCheck(true);
    // Comes last because it may run hooks, which must find the child already linked and placed.
    ref.PropagateActive(_activeInTree);
    return ref;
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    auto owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    tree::BumpEpoch();
    tree::LiveSetChanged();
    return owned;
}

void Node::SetParent(Node& parent, bool keepWorld, int index) {
    if (&parent == this || parent.IsDescendantOf(*this) || !_parent) return;
    // Taken before the detach, since the world matrix depends on the old chain of parents.
    const Matrix world = GetWorldMatrix();
    // Detaching does not touch the active state, so a move between two active parents runs no
    // disable or enable hooks.
    auto owned = _parent->DetachChild(*this);
    if (!owned) return;
    owned->_parent = &parent;
    if (index < 0 || index > parent.ChildCount())
        parent._children.push_back(std::move(owned));
    else
        parent._children.insert(parent._children.begin() + index, std::move(owned));
    tree::BumpEpoch();
    tree::LiveSetChanged();
    MarkRectCheck(true);
    if (keepWorld) {
        // local = parentWorld^-1 * world, split into position, turn, rotation
        // and scale in the order the local matrix composes them.
        Matrix m = parent.GetWorldMatrix().Inverse() * world;
        const float turn = math::CosDegrees(_turn);
        // The turn scales only the x row (a and c) of the local matrix, so dividing it out leaves
        // plain rotation times scale. Edge-on, with a cosine of 0, there is nothing to divide by.
        if (turn != 0) {
            m.a /= turn;
            m.c /= turn;
        }
        const float sx = std::sqrt(m.a * m.a + m.b * m.b);
        if (sx > 0 && parent.GetWorldMatrix().Determinant() != 0) {
            _rotation = std::atan2(m.b, m.a) * 180.f / math::Pi;
            // The determinant carries the sign of a mirrored y axis. With a=0, b=2, c=-2, d=0, sx
            // is 2, the rotation is 90 degrees and the y scale is 4 / 2 = 2.
            _scale = {sx, m.Determinant() / sx};
        }
        SetLocalPosition({m.tx, m.ty});
    }
    PropagateActive(parent._activeInTree);
}

int Node::GetSiblingIndex() const {
    if (!_parent) return 0;
    for (int i = 0; i < _parent->ChildCount(); ++i)
        if (_parent->_children[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = (index < 0 || index > last) ? last : index;
    if (from == to) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // `to` is the final position, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.insert(siblings.begin() + to, std::move(owned));
    tree::LiveSetChanged();
}

Node* Node::Find(std::string_view name) const {
    for (auto& c : _children) {
        if (c->_name == name) return c.get();
        // A whole branch is searched before the next sibling, so a grandchild under the first
        // child wins over a second child of the same name.
        if (Node* found = c->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (Node* n = _parent; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return n->_rootScene;
}

// ---- life -------------------------------------------------------------------

void Node::MarkAsRoot(Scene* scene) {
    if (_parent || _isRoot) return;
    _isRoot = true;
    _rootScene = scene;
    tree::AddRoot(*this);
    PropagateActive(true);
}

void Node::UnmarkAsRoot() {
    if (!_isRoot) return;
    _isRoot = false;
    tree::RemoveRoot(*this);
    PropagateActive(false);
}

void Node::RefreshActiveState() { PropagateActive(_parent ? _parent->_activeInTree : _isRoot); }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveState();
}

// Unlike SetActive, this affects only the node's own hooks; its children stay live.
void Node::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    tree::LiveSetChanged();
    SetLive(_activeInTree && _enabled);
}

void Node::PropagateActive(bool parentActive) {
    // A node marked for destruction can't become active again, whatever its hooks or parents do.
    const bool active = parentActive && _activeSelf && !_destroying;
    if (active != _activeInTree) {
        _activeInTree = active;
        tree::LiveSetChanged();
        if (active) MarkRectCheck(true);
        SetLive(_activeInTree && _enabled);
    }
    // A hook above may have changed the tree; read it afresh each step.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->PropagateActive(_activeInTree);
}

void Node::SetLive(bool live) {
    if (live == _wasLive) return;
    // Recorded before the hooks run, so a hook that switches the node again is compared with the
    // new state.
    _wasLive = live;
    if (live) {
        if (!_created) {
            _created = true;
            OnCreated();
            if (!IsLive()) return;  // the hook switched it off again
        }
        OnEnable();
        // The queued flag keeps a node that is switched off and on before its first step from
        // being queued twice.
        if (_needsFirstEnable && !_queuedFirstEnable && IsLive()) {
            _queuedFirstEnable = true;
            tree::QueueFirstEnable(*this);
        }
    } else {
        OnDisable();
    }
}

void Node::RunFirstEnableIfPending() {
    _queuedFirstEnable = false;
    // A node that is not live by now still needs its first enable, and going live again queues it
    // anew.
    if (!_needsFirstEnable || !IsLive()) return;
    _needsFirstEnable = false;
    tree::LiveSetChanged();
    OnFirstEnable();
}

void Node::MarkDestroying() {
    _destroying = true;
    for (auto& c : _children) c->MarkDestroying();
}

void Node::Destroy() {
    if (_destroying) return;
    // The whole subtree is marked before the first OnDisable runs, so no hook can revive part of
    // it.
    MarkDestroying();
    PropagateActive(false);
    struct Expire {
        static void Run(Node& n) {
            n.ExpireBindings();
            for (auto& c : n._children) Run(*c);
        }
    };
    // Follows the disable hooks, so weak handles to these nodes still work inside OnDisable.
    Expire::Run(*this);
    tree::QueueDestroy(*this);
}

void Node::RunDestroyHooks() {
    // Everything is disabled first, then every node hears it is destroyed.
    MarkDestroying();
    PropagateActive(false);
    RunDestroyedPass();
}

void Node::RunDestroyedPass() {
    // A node that never became live was never created, so it gets no OnDestroyed.
    if (_created) {
        _created = false;  // only once, however it is reached
        OnDestroyed();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyedPass();
    ExpireBindings();
}

void Node::RemoveChildNow(Node& child) {
    if (child._parent != this) return;
    // Runs while the child is still attached, so its hooks can reach their parent.
    child.RunDestroyHooks();
    DetachChild(child);  // deleted here; ~Node drops it from the late-destruction list
}

void Node::DestroyImmediate() {
    if (_parent)
        _parent->RemoveChildNow(*this);
    else
        RunDestroyHooks();
}

}  // namespace engine
