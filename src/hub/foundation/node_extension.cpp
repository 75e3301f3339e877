/*
 * Works on groups of scene nodes and on rectangles through free functions that keep no state. The
 * pointer lists may hold null entries, which are stepped over. The two animating functions start
 * from the rectangle's current state and return one sequence whose parts run side by side, so the
 * caller can extend it or wait for it.
 */
#include "hub/foundation/node_extension.h"

#include "engine/ui/widgets.h"

namespace game::NodeExtension {

void SetActives(const std::vector<engine::Node*>& nodes, bool value) {
    for (auto* node : nodes)
        if (node) node->SetActive(value);
}

bool AnyActiveSelf(const std::vector<engine::Node*>& nodes) {
    for (auto* node : nodes)
        if (node && node->IsActiveSelf()) return true;
    return false;
}

void ForceRebuildLayouts(const std::vector<engine::Node*>& roots) {
    for (auto* root : roots) {
        if (!root) continue;
        std::vector<ui::LayoutGroup*> groups;
        root->CollectAll(groups);
        // Innermost first, so an outer group sees its children's final sizes.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->Rebuild();
    }
}

void CopyRectProperties(engine::Node& rect, const engine::Node* other, bool overrideSize) {
    // A null source leaves the rectangle untouched, size and scale included.
    if (!other) return;
    rect.SetPosition(other->GetPosition());
    if (overrideSize) rect.SetSizeDelta(other->GetSizeDelta());
    rect.SetScale(other->GetScale());
}

engine::Tween AnimateRectProperties(engine::Node& rect, const engine::Node& other, float duration, bool overrideSize) {
    auto seq = engine::Sequence(rect);
    seq.Join(engine::tween::AnchorMove(rect, other.GetPosition(), duration).Eased(engine::Ease::OutQuad));
    if (overrideSize) seq.Join(engine::tween::Size(rect, other.GetSizeDelta(), duration).Eased(engine::Ease::OutQuad));
    seq.Join(engine::tween::Scale(rect, other.GetScale(), duration).Eased(engine::Ease::OutQuad));
    return seq;
}

engine::Tween AnimateBottomBoundary(engine::Node& rect, float bottom, float duration) {
    auto seq = engine::Sequence(rect);
    // With bottom = 200 the size becomes -200 and y becomes 100. On a fully stretched rectangle
    // with a centred pivot the lower edge rises by 200 while the upper edge stays, because half
    // the lost height is made up by the shift.
    seq.Join(engine::tween::Size(rect, {rect.GetSizeDelta().x, -bottom}, duration).Eased(engine::Ease::OutQuad));
    seq.Join(
        engine::tween::AnchorMove(rect, {rect.GetPosition().x, bottom / 2}, duration).Eased(engine::Ease::OutQuad));
    return seq;
}

void DestroyAllChilds(engine::Node& node) {
    // Destruction is deferred here, so the loop counts an index down rather than waiting for the
    // child count to fall.
    for (int i = node.ChildCount() - 1; i >= 0; --i) node.GetChild(i).Destroy();
}

void DestroyAllChildsImmediate(engine::Node& node) {
    while (node.ChildCount() > 0) node.GetChild(node.ChildCount() - 1).DestroyImmediate();
}

}  // namespace game::NodeExtension
