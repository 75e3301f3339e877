#include "play/addons/xmas_slot_ornament.h"

#include "board/level_card.h"
#include "board/slot.h"
#include "engine/playtest.h"
#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "play/gameplay_manager.h"
#include "play/play_commands.h"

namespace play {

namespace {

/// A bow over the card's top edge and a bell on its lower corner: both stand
/// a little outside the card, so they read as hung on it and cover no clue,
/// name or grid label.
struct OrnamentPlace {
    const char* name;
    const char* glyph;
    engine::Layout layout;
};

const OrnamentPlace kPlaces[] = {
    {"Bow", "\U0001F380", engine::Top(-36, {64, 64})},
    {"Bell", "\U0001F514", engine::BottomRight({-22, -22}, {56, 56})},
};

}  // namespace

XmasSlotOrnament::XmasSlotOrnament(board::Slot& slot, std::string calendarName)
    : Node("XmasSlotOrnament", engine::Fill()), _slot(slot), _calendarName(std::move(calendarName)) {
    SetTouchable(false);
    for (const OrnamentPlace& place : kPlaces) {
        auto& image = Add<ui::Image>(place.name, engine::Sprite::Emoji(place.glyph), place.layout);
        image.SetRaycastTarget(false);
        _ornaments.emplace_back(image);
    }
    // Hidden until it starts and has looked at the calendar and the card.
    SetOrnamentsActive(false);
}

void XmasSlotOrnament::OnFirstEnable() {
    board::Slot* slot = _slot.Get();
    game::GameManager* hub = game::GameManager::Instance();
    const bool running = hub && hub->CalendarManager().IsEventActive(_calendarName);
    const bool closed = slot && !slot->IsEmptySlot() && !board::IsOpenedState(slot->GetState());
    SetOrnamentsActive(running && closed);
    if (slot)
        slot->SlotStateChangedCallback.Connect(*this, [this](board::Slot& s, board::SlotState from,
                                                             board::SlotState to) { OnSlotStateChanged(s, from, to); });
}

void XmasSlotOrnament::OnSlotStateChanged(board::Slot&, board::SlotState, board::SlotState to) {
    // Opened, or past it (a cleared card): the dress comes off for good.
    if (board::IsOpenedState(to)) SetOrnamentsActive(false);
}

bool XmasSlotOrnament::AnyOrnamentShown() const {
    for (const auto& o : _ornaments)
        if (const engine::Node* n = o.Get(); n && n->IsActiveSelf()) return true;
    return false;
}

void XmasSlotOrnament::SetOrnamentsActive(bool active) {
    for (auto& o : _ornaments)
        if (engine::Node* n = o.Get()) n->SetActive(active);
}

XmasOrnamentGameplayAddon::XmasOrnamentGameplayAddon() : BaseGameplayAddon("XmasOrnamentGameplayAddon") {
    engine::playtest::RegisterCommand(*this, "ornaments", [](const std::string&) {
        GameplayManager* gm = CurrentController();
        if (!gm || !gm->CurrentLevel()) return engine::playtest::Fail("no level");
        engine::Json cards = engine::Json::Array();
        for (board::Slot* slot : gm->CurrentLevel()->GetSlots())
            for (int i = 0; i < slot->ChildCount(); ++i)
                if (auto* o = dynamic_cast<XmasSlotOrnament*>(&slot->GetChild(i)); o && o->AnyOrnamentShown())
                    cards.Push(slot->GetGridLabelText());
        engine::Json answer = engine::Json::Object();
        answer.Set("count", static_cast<int>(cards.Size()));
        answer.Set("cards", cards);
        return answer;
    });
}

void XmasOrnamentGameplayAddon::OnLevelStarted(GameplayManager& gm, bool) {
    board::LevelCard* level = gm.CurrentLevel();
    if (!level) return;
    // A level is built afresh for each start, so its cards carry no holder yet.
    for (board::Slot* slot : level->GetSlots()) slot->Add<XmasSlotOrnament>(*slot);
}

}  // namespace play
