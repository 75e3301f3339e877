#pragma once
// Witness cards: extra person cards in a row under the board, bought for
// coins or an advert, each giving a clue about one closed board card. The
// row is built at level start, saved with the level's progress and restored.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/portrait_data.h"
#include "board/slot.h"
#include "engine/json.h"
#include "hub/foundation/game_item.h"

namespace board {

class LevelCard;

/// The saved form of one witness card.
struct WitnessCardData {
    static constexpr const char* KeyPortraitConfigName = "portrait";
    static constexpr const char* KeyPersonName = "name";
    static constexpr const char* KeyRawText = "clue";
    static constexpr const char* KeyAnswerSlotIds = "answers";

    std::string PortraitConfigName;
    std::string PersonName;
    std::string RawL10NKey;
    std::vector<std::string> AnswerSlotIds;

    engine::Json ToJSON() const;
    static WitnessCardData FromJSON(const engine::Json& json);
    bool operator==(const WitnessCardData&) const = default;
};

/// A witness card's model; its view draws it. It is never criminal.
class WitnessCard : public Slot {
public:
    WitnessCard() = default;
    virtual void SetPersonName(const std::string& name) { _personName = name; }
    const std::string& GetPersonName() const { return _personName; }
    const game::GameItem& AskCost() const { return _askCost; }
    void SetAskCost(const game::GameItem& item) { _askCost = item; }
    /// An Ads price shows the advert look; any other the coin look and amount.
    virtual void SetCostView(const game::GameItem&) {}
    virtual void SetPayViewEnabled(bool) {}
    virtual void ApplyPortraitModel(const PortraitModel& model) { _portrait = model; }
    const std::optional<PortraitModel>& PortraitModelShown() const { return _portrait; }
    std::string FullBodySprite() const;
    /// Gives the card its clue (template) and the cards it is about.
    void SetWitnessData(const std::vector<Slot*>& targets, const L10NString& clueTemplate);
    WitnessCardData ToData(const PortraitRepo* repo) const;

private:
    game::GameItem _askCost;
    std::string _personName;
    std::optional<PortraitModel> _portrait;
};

using WitnessCardFactory = std::function<std::unique_ptr<WitnessCard>()>;

/// The row of witness cards of one level (a child of the level).
class WitnessCardGroup : public engine::Node {
public:
    WitnessCardGroup() : engine::Node("WitnessCardGroup") {}
    void SetWitnessCardPrefab(WitnessCardFactory factory) { _witnessCardPrefab = std::move(factory); }
    /// Builds the row: as many cards as the level's witness limit (fewer when
    /// too few portraits qualify), restoring `saved` by index.
    void Initialize(LevelCard& level, const std::vector<WitnessCardData>* saved, const game::GameItem& price);
    /// Board units (canvas pixels / 100).
    engine::Vec2 GetSize() const;
    bool AnyOpenedWitness() const;
    engine::Tween AnimateHide();
    std::vector<WitnessCard*> WitnessCards() const;

private:
    WitnessCardFactory _witnessCardPrefab;
    std::vector<engine::Ref<WitnessCard>> _witnessCards;
};

}  // namespace board
