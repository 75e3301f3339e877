// The rectangle math of a node: anchors, pivot, size delta, scale, rotation
// and turn, cached per change of any rectangle in the tree.
#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/tree.h"

namespace engine {

// ---- rectangle ----------------------------------------------------------------

namespace {
// Stamps recomputations of a node's cache; never reset, so a stamp is never
// seen twice, not even across tests.
uint64_t g_lastStamp = 0;
}  // namespace

void Node::Dirty() {
    _cache.dirty = true;
    MarkRectCheck(false);
    tree::BumpEpoch();
}

void Node::MarkRectCheck(bool subtree) {
    (subtree ? _rectCheckTree : _rectCheckSelf) = true;
    for (Node* n = _parent; n && !n->_rectCheckBelow; n = n->_parent) n->_rectCheckBelow = true;
}

void Node::SetLayout(const Layout& l) {
    _anchorMin = l.anchorMin;
    _anchorMax = l.anchorMax;
    _pivot = l.pivot;
    _position = l.position;
    _size = l.size;
    Dirty();
}

void Node::EnsureCache() const {
    const uint64_t epoch = tree::Epoch();
    if (_cache.epoch == epoch) return;
    uint64_t parentStamp = 0;
    if (_parent) {
        _parent->EnsureCache();
        parentStamp = _parent->_cache.stamp;
    }
    _cache.epoch = epoch;
    if (!_cache.dirty && _cache.stamp != 0 && _cache.parentStamp == parentStamp) return;
    Rect parentRect{};
    Matrix parentWorld;
    if (_parent) {
        parentRect = _parent->GetLocalRect();
        parentWorld = _parent->_cache.world;
    }
    const Vec2 span = parentRect.Size();
    const Vec2 amin = parentRect.Min() + _anchorMin * span;
    const Vec2 amax = parentRect.Min() + _anchorMax * span;
    _cache.size = (amax - amin) + _size;
    _cache.anchorRef = amin + (amax - amin) * _pivot;
    const Vec2 pos = _cache.anchorRef + _position;
    // Scale first, then the rotation in the plane, then the turn about the
    // vertical axis (seen head-on it only narrows), then the position.
    Matrix local = Matrix::Translate(pos) * Matrix::Scale({math::CosDegrees(_turn), 1}) * Matrix::Rotate(_rotation) *
                   Matrix::Scale(_scale);
    _cache.world = parentWorld * local;
    _cache.dirty = false;
    _cache.parentStamp = parentStamp;
    _cache.stamp = ++g_lastStamp;
}

Vec2 Node::GetSize() const {
    EnsureCache();
    return _cache.size;
}

Rect Node::GetLocalRect() const {
    const Vec2 s = GetSize();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vec2 Node::GetLocalPosition() const {
    EnsureCache();
    return _cache.anchorRef + _position;
}

void Node::SetLocalPosition(Vec2 p) {
    EnsureCache();
    SetPosition(p - _cache.anchorRef);
}

Matrix Node::GetLocalMatrix() const {
    if (!_parent) return GetWorldMatrix();
    return _parent->GetWorldMatrix().Inverse() * GetWorldMatrix();
}

Matrix Node::GetWorldMatrix() const {
    EnsureCache();
    return _cache.world;
}

void Node::SetWorldPosition(Vec2 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    const Matrix inv = _parent->GetWorldMatrix().Inverse();
    if (_parent->GetWorldMatrix().Determinant() == 0) return;
    SetLocalPosition(inv.Apply(p));
}

Rect Node::GetWorldRect() const {
    const Rect r = GetLocalRect();
    const Matrix m = GetWorldMatrix();
    const Vec2 corners[4] = {m.Apply(r.Min()), m.Apply({r.x + r.w, r.y}), m.Apply(r.Max()), m.Apply({r.x, r.y + r.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Node::CheckRectChanged() {
    const Vec2 size = GetSize();
    if (size == _lastSize) return false;
    _lastSize = size;
    ++_rectVersion;
    OnRectChanged();
    return true;
}

void Node::RunRectChecks(bool parentSizeChanged, bool all) {
    // A subtree that is not live keeps its marks; it is marked whole when it
    // becomes live again.
    if (!_activeInTree) return;
    all = all || _rectCheckTree;
    const bool self = all || parentSizeChanged || _rectCheckSelf;
    const bool below = _rectCheckBelow;
    // Cleared first: a change made by a hook below marks this node again.
    _rectCheckSelf = _rectCheckTree = _rectCheckBelow = false;
    // A size depends only on the node's own layout and its parent's size.
    const bool changed = self && CheckRectChanged();
    if (!all && !changed && !below) return;
    // A hook may add children: index, and read the size afresh.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunRectChecks(changed, all);
}

// ---- groups and touch -----------------------------------------------------------

float Node::GetEffectiveOpacity() const {
    float o = 1;
    for (const Node* n = this; n; n = n->_parent) {
        o *= n->_opacity;
        if (n->_ignoreParentGroups) break;
    }
    return o;
}

bool Node::IsInteractableInTree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_interactable) return false;
        if (n->_ignoreParentGroups) break;
    }
    return true;
}

bool Node::HitTest(Vec2 local) const {
    const Rect r = GetLocalRect();
    if (r.w <= 0 || r.h <= 0) return false;
    return r.Contains(local);
}

}  // namespace engine
