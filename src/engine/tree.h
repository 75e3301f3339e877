#pragma once
// The live tree as the frame loop, hit testing and drawing see it. Engine
// internals: game code uses Node and the scene manager instead.
#include <vector>

#include "engine/math.h"

namespace engine {
class Node;
class Camera;
}  // namespace engine

namespace engine::tree {

/// Roots of the live tree in the order they are walked (the current scene
/// first, then the persistent root and any other root).
const std::vector<Node*>& Roots();
void AddRoot(Node& root);
void RemoveRoot(Node& root);

/// Frame phases. Each walks a snapshot of the live nodes taken when it
/// starts, skipping any node that dies or stops being live meanwhile.
void RunFirstEnables();
void RunUpdate(float dt);
void RunLateUpdate();
/// Raises OnRectChanged where a rectangle's size changed since the last pass.
void RunRectChanges();
/// Deletes the nodes whose Destroy() was called (late destruction).
void FlushDestroyed();
int PendingDestroyCount();

/// Node's hooks into the frame loop.
void QueueFirstEnable(Node& node);
void QueueDestroy(Node& node);
void ForgetDestroy(Node& node);
/// A node is being deleted: the frame phases walking now must skip it.
void ForgetNode(Node& node);
/// The set or order of live nodes may have changed (a node added, moved, made
/// live or not live, or past its first enable): the frame phases collect anew.
void LiveSetChanged();

/// Changes whenever any rectangle changes; caches compare against it.
uint64_t Epoch();
void BumpEpoch();

/// A subtree drawn (and hit) as a unit: the whole tree below a root, or a
/// node with a draw-order override. Layers run in order of `order`, ties in
/// tree order; each layer skips the override subtrees inside it.
struct Layer {
    Node* root;
    int order;
};
/// The layers of the live tree in drawing order (reuses `out`).
void CollectLayers(std::vector<Layer>& out);

/// The camera that maps the world to the screen: the current scene's.
const Camera* ScreenCamera();
/// Screen pixels from world units (identity when no scene is shown).
Matrix ScreenFromWorld();

/// Forgets every pending hook and deletion (tests).
void Reset();

}  // namespace engine::tree
