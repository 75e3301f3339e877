#pragma once
// Scene-tree helpers: switching groups of nodes, finding or adding a
// behaviour, walking up the tree, and copying or animating rectangles.
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace game::NodeExtension {

/// Activates or deactivates every present node; null entries are skipped.
void SetActives(const std::vector<engine::Node*>& nodes, bool value);
/// Whether any present node is itself switched on (its parents aside).
bool AnyActiveSelf(const std::vector<engine::Node*>& nodes);
/// The node's first direct child of type T, added (named after `name`) when it has none.
template <class T, class... A>
T& GetOrAddComponent(engine::Node& node, A&&... args) {
    for (auto& child : node.Children())
        if (auto* t = dynamic_cast<T*>(child.get()); t && !t->IsDestroying()) return *t;
    return node.Add<T>(std::forward<A>(args)...);
}
/// Destroys the first direct child of type T; whether there was one.
template <class T>
bool SafeRemoveComponent(engine::Node& node) {
    for (auto& child : node.Children())
        if (auto* t = dynamic_cast<T*>(child.get()); t && !t->IsDestroying()) {
            t->Destroy();
            return true;
        }
    return false;
}
/// A T on `start` or one of its ancestors, looking at no more than
/// `maxTraverseCount` nodes in all; null when none.
template <class T>
T* GetInParentRecursive(engine::Node* start, int maxTraverseCount) {
    for (engine::Node* n = start; n && maxTraverseCount > 0; n = n->GetParent(), --maxTraverseCount)
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}
/// Lays out every layout group in each subtree at once, in order.
void ForceRebuildLayouts(const std::vector<engine::Node*>& roots);
/// Copies `other`'s anchored position, its size when `overrideSize`, and its scale.
void CopyRectProperties(engine::Node& rect, const engine::Node* other, bool overrideSize);
/// Tweens the same properties together to `other`'s values (OutQuad).
engine::Tween AnimateRectProperties(engine::Node& rect, const engine::Node& other, float duration, bool overrideSize);
/// Tweens size to (width, -bottom) and position to (x, bottom / 2) together:
/// moves the lower edge of a rectangle stretched over its parent (OutQuad).
engine::Tween AnimateBottomBoundary(engine::Node& rect, float bottom, float duration);
/// Destroys every child, last first, at the end of the frame.
void DestroyAllChilds(engine::Node& node);
/// The same, at once.
void DestroyAllChildsImmediate(engine::Node& node);

}  // namespace game::NodeExtension
