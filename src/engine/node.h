#pragma once
// The scene tree. One kind of thing: a Node, with a name, tags, a rectangle,
// active/enabled switches, group opacity and touch flags. Parents own their
// children. Views and behaviours derive from Node; a behaviour is a child
// that acts on its parent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/layout.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class DrawList;
struct PointerEvent;
class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = {}, const Layout& layout = {});
    ~Node() override;

    // ---- identity -------------------------------------------------------
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    void AddTag(std::string_view tag);
    bool HasTag(std::string_view tag) const;
    void RemoveTag(std::string_view tag);

    // ---- tree -----------------------------------------------------------
    /// Creates a child of type T, appended last, and returns it. The child is
    /// alive at once; its enable hooks run now if this node is live in the tree.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        // The frame phases pass over a node whose type keeps the empty hooks.
        child->_updateHook = DeclaresUpdate<T>();
        child->_lateUpdateHook = DeclaresLateUpdate<T>();
        AdoptChild(std::move(child), -1);
        return ref;
    }
    /// Takes ownership of an existing node (made elsewhere) as the last child.
    Node& Adopt(std::unique_ptr<Node> child, int index = -1) { return AdoptChild(std::move(child), index); }
    Node* GetParent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& GetChild(int i) const { return *_children[i]; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Moves this node under `parent`. With `keepWorld`, its world position,
    /// rotation and scale stay where they are on screen.
    void SetParent(Node& parent, bool keepWorld = true, int index = -1);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// Depth-first search by name (this node excluded); null when missing.
    Node* Find(std::string_view name) const;
    /// Searches this node, then its ancestors, for a T.
    template <class T>
    T* FindInParents() {
        for (Node* n = this; n; n = n->_parent)
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    /// Every descendant of type T, depth first (this node included).
    template <class T>
    void CollectAll(std::vector<T*>& out, bool includeInactive = true) {
        if (!includeInactive && !IsActiveInTree()) return;
        if (auto* t = dynamic_cast<T*>(this)) out.push_back(t);
        for (auto& c : _children) c->CollectAll(out, includeInactive);
    }
    bool IsDescendantOf(const Node& ancestor) const;
    Scene* GetScene() const;

    // ---- life -----------------------------------------------------------
    /// Late destruction: the node is deactivated now and deleted at the end of
    /// the frame. Weak handles and bound subscriptions see it as gone at once.
    void Destroy();
    bool IsDestroying() const { return _destroying; }
    /// Deletes the node immediately. Never call it from inside one of its own hooks.
    void DestroyImmediate();

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active, and attached to a live root.
    bool IsActiveInTree() const { return _activeInTree; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Hooks run only while active in the tree and enabled.
    bool IsLive() const { return _activeInTree && _enabled; }

    // ---- rectangle -------------------------------------------------------
    void SetLayout(const Layout& layout);
    Layout GetLayout() const { return {_anchorMin, _anchorMax, _pivot, _position, _size}; }
    Vec2 GetAnchorMin() const { return _anchorMin; }
    Vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
        Dirty();
    }
    Vec2 GetPivot() const { return _pivot; }
    void SetPivot(Vec2 p) {
        _pivot = p;
        Dirty();
    }
    /// Anchored position: the pivot's offset from its anchor point.
    Vec2 GetPosition() const { return _position; }
    void SetPosition(Vec2 p) {
        _position = p;
        Dirty();
    }
    /// Size delta: added to the anchored span. With equal anchors it is the size.
    Vec2 GetSizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 s) {
        _size = s;
        Dirty();
    }
    /// The node's actual width and height in its own units.
    Vec2 GetSize() const;
    /// The node's rectangle in its own space (origin at the pivot).
    Rect GetLocalRect() const;
    Vec2 GetScale() const { return _scale; }
    void SetScale(Vec2 s) {
        _scale = s;
        Dirty();
    }
    void SetScale(float s) { SetScale({s, s}); }
    /// Degrees, counter-clockwise.
    float GetRotation() const { return _rotation; }
    void SetRotation(float degrees) {
        _rotation = degrees;
        Dirty();
    }
    /// Turn about the vertical axis in degrees: 90 shows the card edge-on, 180 its back.
    float GetTurn() const { return _turn; }
    void SetTurn(float degrees) {
        _turn = degrees;
        Dirty();
    }
    /// Where the pivot sits in the parent's space.
    Vec2 GetLocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Matrix GetLocalMatrix() const;
    Matrix GetWorldMatrix() const;
    Vec2 GetWorldPosition() const { return GetWorldMatrix().Apply({0, 0}); }
    void SetWorldPosition(Vec2 p);
    /// The node's rectangle corners mapped to world space (bounding box).
    Rect GetWorldRect() const;
    Vec2 WorldToLocal(Vec2 world) const { return GetWorldMatrix().Inverse().Apply(world); }
    Vec2 LocalToWorld(Vec2 local) const { return GetWorldMatrix().Apply(local); }

    // ---- groups and touch -----------------------------------------------
    /// Group opacity, multiplied down the tree. 0 still catches touches.
    float GetOpacity() const { return _opacity; }
    void SetOpacity(float o) { _opacity = o; }
    float GetEffectiveOpacity() const;
    /// When false, nothing in this subtree is hit by touches.
    bool GetBlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool v) { _blocksTouches = v; }
    /// When false, buttons in this subtree do not react.
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    /// Opacity, touch and interactable flags of ancestors stop applying here.
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    bool IsInteractableInTree() const;
    /// Whether this node itself is hit by touches (its rectangle).
    bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool v) { _touchable = v; }
    /// Children are clipped to this node's rectangle (drawing and touches).
    void SetClipChildren(bool v) { _clip = v; }
    bool GetClipChildren() const { return _clip; }
    /// A renderer may draw this subtree from one picture of it, made once it
    /// was drawn the same two frames running and dropped as soon as anything
    /// in it changes, moves by a fraction of a pixel or scales: for a still
    /// subtree of many small draws, such as a card.
    void SetDrawnAsPicture(bool v) { _asPicture = v; }
    bool IsDrawnAsPicture() const { return _asPicture; }
    /// Draws this subtree after everything of lower order (default 0 = tree order).
    void SetDrawOrder(int order, bool overrideOrder = true) {
        _drawOrder = order;
        _overrideOrder = overrideOrder;
    }
    int GetDrawOrder() const { return _drawOrder; }
    bool HasDrawOrder() const { return _overrideOrder; }
    /// Hit test in the node's own space; the default is its rectangle.
    virtual bool HitTest(Vec2 local) const;

    // ---- hooks (override as needed; bases do nothing) --------------------
    /// Once, the first time the node becomes live, before OnEnable.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step after the node first became live.
    virtual void OnFirstEnable() {}
    virtual void Update(float /*dt*/) {}
    /// After every node's Update and every tween and routine of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Appends this node's own drawing (children are drawn by the tree walk).
    virtual void Draw(DrawList& /*list*/) const {}
    /// Pointer events reach the topmost touchable node and bubble to ancestors
    /// until one sets `event.handled`.
    virtual void OnPointer(PointerEvent& /*event*/) {}
    /// The rectangle changed size; layouts rebuild here.
    virtual void OnRectChanged() {}

    // ---- engine internals --------------------------------------------------
    /// Used by the frame loop and the scene manager; game code does not call these.
    void RunFirstEnableIfPending();
    bool NeedsFirstEnable() const { return _needsFirstEnable; }
    /// Makes this parentless node a root of the live tree: it is active in the
    /// tree (when active itself), gets frame hooks and is hit and drawn.
    /// `scene` is what GetScene() reports for its subtree (may be null).
    void MarkAsRoot(Scene* scene);
    /// Takes it out of the live tree again (disable hooks run).
    void UnmarkAsRoot();
    bool IsRoot() const { return _isRoot; }
    void RefreshActiveState();
    uint64_t GetRectVersion() const { return _rectVersion; }
    /// Whether the node's type may do something in Update / LateUpdate: false
    /// only when it is known to keep the empty ones of Node (made by Add).
    bool HasUpdateHook() const { return _updateHook; }
    bool HasLateUpdateHook() const { return _lateUpdateHook; }
    /// Runs the destroy hooks of `child`'s subtree and deletes it at once.
    void RemoveChildNow(Node& child);
    /// Runs OnDisable (when live) and OnDestroyed over the subtree, without deleting.
    void RunDestroyHooks();
    /// The rectangle pass over this subtree: compares sizes with the last pass
    /// and raises OnRectChanged, in tree order. It looks only where a size can
    /// have changed: below a node whose own layout changed, whose parent's size
    /// changed, or that became live or moved since (`all` checks every node).
    void RunRectChecks(bool parentSizeChanged, bool all);

protected:
    void Dirty();

private:
    // Whether T, or a class between Node and T, declares the hook. One it
    // cannot even name (declared private or protected) is declared too.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Node::*)(float)>;
        else
            return true;
    }
    template <class T>
    static constexpr bool DeclaresLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Node::*)()>;
        else
            return true;
    }

    Node& AdoptChild(std::unique_ptr<Node> child, int index);
    std::unique_ptr<Node> DetachChild(Node& child);
    void PropagateActive(bool parentActive);
    void SetLive(bool live);
    void MarkDestroying();
    void RunDestroyedPass();
    void EnsureCache() const;
    /// Compares the size with the last pass and raises OnRectChanged when it
    /// differs; tells whether it did.
    bool CheckRectChanged();
    /// Asks the next rectangle pass to look at this node (`subtree`: and at
    /// everything below it), and marks the way down to it from the root.
    void MarkRectCheck(bool subtree);
    // Valid while `epoch` is the tree's. When the epoch has moved on, the
    // values are still good unless this node's own layout changed (`dirty`)
    // or its parent's values were recomputed since (another `parentStamp`):
    // a change to one rectangle then recomputes only the subtree below it.
    struct Cache {
        uint64_t epoch = ~uint64_t{0};
        uint64_t stamp = 0;        // unique to each recomputation
        uint64_t parentStamp = 0;  // the parent's stamp when this was computed
        bool dirty = true;
        Vec2 size;
        Vec2 anchorRef;  // the point the anchored position is measured from
        Matrix world;
    };
    mutable Cache _cache;

    std::string _name;
    std::vector<std::string> _tags;
    Node* _parent = nullptr;
    Scene* _rootScene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Node>> _children;

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _position{}, _size{100, 100}, _scale{1, 1};
    float _rotation = 0, _turn = 0;
    Vec2 _lastSize{-1, -1};
    // What the rectangle pass must look at. A flagged node's ancestors are all
    // marked `_rectCheckBelow`, unless one of them is not live: a subtree that
    // comes back is checked whole.
    bool _rectCheckSelf = true, _rectCheckTree = true, _rectCheckBelow = false;
    uint64_t _rectVersion = 0;

    float _opacity = 1;
    bool _blocksTouches = true, _interactable = true, _ignoreParentGroups = false;
    bool _touchable = false, _clip = false, _overrideOrder = false, _asPicture = false;
    int _drawOrder = 0;

    bool _activeSelf = true, _activeInTree = false, _enabled = true, _isRoot = false;
    bool _wasLive = false, _created = false, _needsFirstEnable = true, _destroying = false;
    bool _queuedFirstEnable = false;
    bool _updateHook = true, _lateUpdateHook = true;
};

}  // namespace engine
