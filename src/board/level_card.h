#pragma once
// The card level: every level template is one. It builds its person cards
// from card data records, names and dresses them, chooses and formats clues,
// runs the witness cards and the escape-room hints, and saves its progress.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/clue_templates.h"
#include "board/level.h"
#include "board/person.h"
#include "board/portrait_data.h"
#include "board/witness_cards.h"
#include "services/ads/coin_rv_pay_option.h"

namespace board {

class SlotCard;

/// An escape-room hint: available once the cards numbered `ReqNumbers` are
/// open, useful until those numbered `AnswerNumbers` are.
struct ScoutHintData {
    std::vector<int> ReqNumbers;
    L10NString HintL10N;
    std::vector<int> AnswerNumbers;
    bool IsReqFulfilled(const Level& level) const;
    bool IsAnswerCleared(const Level& level) const;
};

/// The content a card level draws on. Owned by whoever creates levels; it
/// must outlive them.
struct LevelContent {
    const PortraitRepo* Portraits = nullptr;
    const PersonNameRepo* Names = nullptr;
    const LevelTemplateTextRepo* Templates = nullptr;
};

/// The on-screen witness's tip once it is bought: the witness's face, the
/// clue's template key and the cards it is about. The progress record keeps
/// it ("witness_tip": {"portrait", "clue", "answers"}), so that a resumed
/// level shows the tip again rather than selling it a second time.
struct WitnessTipData {
    std::optional<PortraitModel> Portrait;
    std::string ClueKey;
    std::vector<std::string> AnswerSlotIds;
    engine::Json ToJSON() const;
    /// Nothing unless the object names at least one answer card.
    static std::optional<WitnessTipData> FromJSON(const engine::Json& json);
};

class LevelCard : public Level {
public:
    static constexpr const char* PrefKeySaveWitnessCards = "witness_cards";
    static constexpr const char* PrefKeySaveQuest = "quest";
    /// The people of the person cards, by card id: names and faces are drawn
    /// at random when a level is made, and a resumed level shows the same ones.
    static constexpr const char* PrefKeySavePeople = "people";
    static constexpr const char* PrefKeySaveWitnessTip = "witness_tip";
    /// The face of the witness on show; a record without it gives a fresh one.
    static constexpr const char* PrefKeySaveWitnessPortrait = "witness_portrait";

    explicit LevelCard(std::string name = {}, LevelContent content = {});

    void Initialize() override;
    engine::Vec2 GetLevelSize() const override;
    engine::Vec2 GetLevelCenterPos() const override;
    SlotState InternalPrepareOpenSlot(Slot& slot, SlotOpenType type, bool isCorrect) override;
    void InternalHandleSlotQuestCompleted(BaseSlotQuest& quest, std::optional<bool> outcome) override;
    std::string FormatClueText(const std::string& text, const std::string& prefix,
                               const std::string& suffix) const override;
    std::pair<engine::Tween, std::vector<Slot*>> AnimateClearSlots(Slot* excluded) override;
    void OnLevelCompleted() override;
    std::vector<std::pair<std::string, std::string>> GetSlotFocusedLabel(Slot& slot) const override;
    std::string GetLevelRawtexts() const override;
    void SetupSlots() override;
    void InternalLoadLevelProgress(const engine::Json& record) override;
    bool IsProgressSavable() const override;
    std::string GetLevelProgressString() const override;
    bool IsProgressRecordReadable(const engine::Json& record) const override;

    /// The value of one card variable ("{S1-2}", "{S1-2:LABEL}", "{S1-2:SCOUT}").
    std::string ParseSlotVarWord(const std::string& variable) const;
    /// Full-body sprites of the person cards, in card order.
    std::vector<std::string> GetSlotSprites() const;
    /// Shown person names, in card order.
    std::vector<std::string> GetSlotNames() const;

    // ---- witnesses ------------------------------------------------------------------
    /// Builds the witness-card row when the witness limit is above 0.
    void InitializeLevelWitnessCard(const game::CoinRVPayOption& payOption);
    /// Ads x 1 when only adverts pay, else Coin x the coin cost.
    static game::GameItem GetWitnessCardCost(const game::CoinRVPayOption& payOption);
    std::pair<std::vector<Slot*>, L10NString> GenerateWitnessData() const;
    Slot* GetWitnessTargetSlot() const;
    WitnessCardGroup* GetWitnessCardGroup() const { return WitnessCardGroupRef.Get(); }
    void SetWitnessGroupPrefab(WitnessCardFactory cardFactory) { _witnessCardPrefab = std::move(cardFactory); }
    const std::vector<WitnessCardData>& SavedWitnessCardsData() const { return _savedWitnessCardsData; }
    /// The on-screen witness's tip bought and still on show, if any; restored
    /// with the progress. Level play sets it when the tip is paid for and
    /// clears it when the witness leaves with the tip worked out.
    std::optional<WitnessTipData> BoughtWitnessTip;
    /// The face of the witness on show, kept with the progress so that a
    /// resumed level brings back the same witness; cleared when it leaves.
    std::optional<PortraitModel> WitnessPortrait;

    // ---- escape room ----------------------------------------------------------------
    const ScoutHintData* GetPossibleScoutHintData() const;

    const LevelContent& Content() const { return _content; }

    engine::Color InnocentOpenColor{0.15f, 0.15f, 0.15f, 1};
    engine::Color CriminalOpenColor{0.75f, 0.03f, 0.03f, 1};
    bool IsShowJail = true;
    bool IsLastSlotForceTemplate = true;
    std::vector<SlotCardData> SlotCardsData;
    std::vector<ScoutHintData> ScoutHints;
    engine::Ref<WitnessCardGroup> WitnessCardGroupRef;

private:
    void AssignNames();
    void UseTemplateForSlotToBeOpened(Slot& slot, bool isCorrect);
    void ShowClue(Slot& slot);

    LevelContent _content;
    WitnessCardFactory _witnessCardPrefab;
    std::vector<WitnessCardData> _savedWitnessCardsData;
};

}  // namespace board
