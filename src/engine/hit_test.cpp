// Hit testing: the tree walked in drawing order, the hits reversed so that
// the topmost comes first.
#include <algorithm>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/tree.h"

namespace engine::input {

namespace {

struct Walk {
    Matrix screenFromWorld;
    Vec2 point;
    std::vector<Node*>* out;
};

void HitNode(const Walk& w, Node& node, bool blockedAbove, bool layerRoot) {
    if (!node.IsActiveInTree()) return;
    if (!layerRoot && node.HasDrawOrder()) return;  // hit with its own layer
    const Matrix m = w.screenFromWorld * node.GetWorldMatrix();
    if (m.Determinant() == 0) return;  // scaled to nothing (or edge-on): nothing below shows
    const bool blocked = (node.GetIgnoreParentGroups() ? false : blockedAbove) || !node.GetBlocksTouches();
    // The point in the node's own space is wanted only by a node that may be
    // hit or that clips; most nodes of a screen are neither.
    const bool hittable = !blocked && node.IsTouchable() && node.IsEnabled();
    if (hittable || node.GetClipChildren()) {
        const Vec2 local = m.Inverse().Apply(w.point);
        if (hittable && node.HitTest(local)) w.out->push_back(&node);
        if (node.GetClipChildren() && !node.GetLocalRect().Contains(local)) return;
    }
    for (size_t i = 0; i < node.Children().size(); ++i) HitNode(w, *node.Children()[i], blocked, false);
}

/// What the layer's ancestors impose: blocked touches, and clips that leave the point out.
bool AncestorsAllow(const Walk& w, const Node& root, bool& blocked) {
    blocked = false;
    bool groupsApply = !root.GetIgnoreParentGroups();
    for (const Node* n = root.GetParent(); n; n = n->GetParent()) {
        if (groupsApply && !n->GetBlocksTouches()) blocked = true;
        if (n->GetIgnoreParentGroups()) groupsApply = false;
        if (n->GetClipChildren()) {
            const Matrix m = w.screenFromWorld * n->GetWorldMatrix();
            if (m.Determinant() == 0 || !n->GetLocalRect().Contains(m.Inverse().Apply(w.point))) return false;
        }
    }
    return true;
}

}  // namespace

void RaycastAll(Vec2 screen, std::vector<Node*>& out) {
    out.clear();
    static std::vector<tree::Layer> layers;
    tree::CollectLayers(layers);
    const Walk w{tree::ScreenFromWorld(), screen, &out};
    for (const auto& layer : layers) {
        bool blocked = false;
        if (!AncestorsAllow(w, *layer.root, blocked)) continue;
        HitNode(w, *layer.root, blocked, true);
    }
    std::reverse(out.begin(), out.end());
}

std::vector<Node*> RaycastAll(Vec2 screen) {
    std::vector<Node*> out;
    RaycastAll(screen, out);
    return out;
}

}  // namespace engine::input
