#pragma once
// The path of the next main levels on the home screen: a row of nodes, the
// first drawn level enabled, and after a won level an entrance that fills the
// bar to the next node, pops it open and slides the row along.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace board {
struct LevelTemplate;
}

namespace game {

/// One node: four looks (disabled or enabled, normal or hard) of which exactly
/// one shows, the level number on every look, and the bar to the next node.
/// A hard look also carries a skull, so hardness never rests on colour alone.
class LevelProgressNode : public engine::Node {
public:
    LevelProgressNode(std::string name, const engine::Layout& layout, float barLength);
    void UpdateNodeView(bool enabled, bool hard);
    void SetLevelText(int number);
    void SetLevelText(const std::string& text);
    engine::Node& GetDisabledNode(bool hard) { return hard ? _disabledHard : _disabledNormal; }
    engine::Node& GetEnabledNode(bool hard) { return hard ? _enabledHard : _enabledNormal; }
    /// The bar towards the next node, 0..1.
    float GetBarFill() const;
    void SetBarFill(float fraction);
    engine::Tween AnimateBarFill(float target, float duration);
    const std::string& GetLevelText() const { return _text; }

private:
    ui::Image& _track;
    ui::Image& _fill;
    std::vector<ui::Label*> _levelTexts;  // before the looks, which fill it
    engine::Node& _disabledNormal;
    engine::Node& _disabledHard;
    engine::Node& _enabledNormal;
    engine::Node& _enabledHard;
    std::string _text;
};

/// The row: a decorative "done" node before the first drawn level (hidden
/// from level 1), then the numbered nodes: `Nodes()[0]` shows the first drawn
/// level, enabled, and the rest the levels after it.
class LevelProgressView : public engine::Node {
public:
    using LevelLookup = std::function<const board::LevelTemplate*(int)>;
    static constexpr int NodeCount = 5;  ///< numbered nodes
    static constexpr float NodeSpacing = 260;

    LevelProgressView(std::string name, const engine::Layout& layout);

    /// Draws the nodes from level `first` on; `lookup` tells hard levels.
    void UpdateNodesView(int first, const LevelLookup& lookup = {});
    /// Plays the entrance once: empty when none is pending.
    engine::Tween AnimateNodeEntrance(const LevelLookup& lookup = {});
    void SetEntranceData(bool needEntrance, int levelNumber);
    bool IsNeedEntrance = false;
    const std::vector<LevelProgressNode*>& Nodes() const { return _nodes; }
    engine::Node& NodeRow() { return _row; }
    engine::Node& DummyNode() { return _dummy; }
    /// The row's x before and after the entrance.
    float RestX = 0;
    float EntranceFinalX = -NodeSpacing;

private:
    engine::Node& _row;
    engine::Node& _dummy;
    std::vector<LevelProgressNode*> _nodes;
    int _entranceLevelNumber = 1;
};

}  // namespace game
