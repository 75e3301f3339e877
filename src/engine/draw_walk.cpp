// The tree walk that fills the draw list each frame.
#include "engine/draw.h"
#include "engine/node.h"
#include "engine/raster_budget.h"
#include "engine/tree.h"

namespace engine {

namespace {

struct Walk {
    Matrix screenFromWorld;
    DrawList* list;
};

void DrawNode(const Walk& w, const Node& node, float parentOpacity, bool layerRoot) {
    if (!node.IsActiveInTree()) return;
    if (!layerRoot && node.HasDrawOrder()) return;  // drawn with its own layer
    const Matrix m = w.screenFromWorld * node.GetWorldMatrix();
    if (m.Determinant() == 0) return;  // scaled to nothing or edge-on
    const float opacity = (node.GetIgnoreParentGroups() ? 1 : parentOpacity) * node.GetOpacity();
    if (opacity <= 0) return;
    const bool group = node.IsDrawnAsPicture();
    if (group) w.list->BeginGroup();
    if (node.IsEnabled()) {
        w.list->SetTransform(m);
        w.list->SetOpacity(opacity);
        node.Draw(*w.list);
    }
    const bool clip = node.GetClipChildren();
    if (clip) {
        w.list->SetTransform(m);
        w.list->PushClip(node.GetLocalRect());
    }
    for (const auto& child : node.Children()) DrawNode(w, *child, opacity, false);
    if (clip) w.list->PopClip();
    if (group) w.list->EndGroup();
}

/// Pushes the clips of a layer's ancestors, outermost first; returns how many.
int PushAncestorClips(const Walk& w, const Node& root) {
    const Node* chain[64];
    int n = 0;
    for (const Node* p = root.GetParent(); p && n < 64; p = p->GetParent())
        if (p->GetClipChildren()) chain[n++] = p;
    for (int i = n - 1; i >= 0; --i) {
        w.list->SetTransform(w.screenFromWorld * chain[i]->GetWorldMatrix());
        w.list->PushClip(chain[i]->GetLocalRect());
    }
    return n;
}

/// Draws a subtree top down, what lies on top first, into a list that is
/// thrown away, while the frame's picture budget lasts: the pictures it asks
/// for are made in that order.
void DrawTopFirst(const Walk& w, const Node& node, bool layerRoot) {
    if (!node.IsActiveInTree() || (!layerRoot && node.HasDrawOrder())) return;
    const Matrix m = w.screenFromWorld * node.GetWorldMatrix();
    if (m.Determinant() == 0 || node.GetOpacity() <= 0) return;
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend() && raster_budget::Allows(); ++child)
        DrawTopFirst(w, **child, false);
    if (node.IsEnabled() && raster_budget::Allows()) {
        w.list->Clear();
        w.list->SetTransform(m);
        w.list->SetOpacity(1);
        node.Draw(*w.list);
    }
}

void DrawLayer(const Walk& w, const tree::Layer& layer) {
    const Node* parent = layer.root->GetParent();
    const float inherited = parent && !layer.root->GetIgnoreParentGroups() ? parent->GetEffectiveOpacity() : 1;
    const int clips = PushAncestorClips(w, *layer.root);
    DrawNode(w, *layer.root, inherited, true);
    for (int i = 0; i < clips; ++i) w.list->PopClip();
}

}  // namespace

void BuildDrawList(DrawList& list) {
    list.Clear();
    static std::vector<tree::Layer> layers;
    tree::CollectLayers(layers);
    // A new scene's first frames leave out what they have no time to make a
    // picture of, which is meant to lie under the loading cover; but the cover
    // and the overlays over it lie on top. So the tree is first walked top
    // down while the frame's budget lasts: what lies on top gets its pictures,
    // and what waits is what lies beneath.
    if (raster_budget::Hidden()) {
        DrawList ahead;
        const Walk first{tree::ScreenFromWorld(), &ahead};
        for (auto layer = layers.rbegin(); layer != layers.rend() && raster_budget::Allows(); ++layer)
            DrawTopFirst(first, *layer->root, true);
    }
    const Walk w{tree::ScreenFromWorld(), &list};
    for (const auto& layer : layers) DrawLayer(w, layer);
    list.SetTransform({});
    list.SetOpacity(1);
}

}  // namespace engine
