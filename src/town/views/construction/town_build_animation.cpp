// The build flow's animations: the build's puff and stars, a town's
// completion and the way on from it; and its playtest commands.
#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/playtest.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/spawn_effects.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/game_manager.h"
#include "town/objects/town.h"
#include "town/persons/town_person_factory.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/views/story_popup.h"
#include "town/views/construction/building_choice_view.h"
#include "town/views/construction/town_build_flow.h"
#include "town/views/construction/town_complete_view.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_hud.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

// Composes the whole run from the pick to the refreshed town. The flag goes up at once, not when
// the sequence starts, and comes down at the end of the ordinary branch or, for a completed town,
// in `ContinueCompleteView`. The view is held by a `Ref` and checked in each callback, as it may
// be gone by then; the building is held by plain reference and must outlive the sequence.
engine::Tween TownBuildFlow::AnimateBuildBuildingOnLot(TownView& town, TownLotView& lot, int stars,
                                                       bool newlyCompleted) {
    _building = true;
    Building& building = lot.GetBuilding();
    engine::Ref<TownView> townRef(town);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this, &building] { BuildingPickedCallback.Emit(building); });
    seq.Append(town.AnimateBuild(building));
    seq.AppendCallback([this, townRef] {
        if (TownView* t = townRef.Get()) _town.ProgressView().AnimateProgress(t->GetTown());
    });
    seq.Append(AnimateBuildReward(town, building, stars));
    if (newlyCompleted) {
        // This branch ends with the flag still up and without `BuildFinishedCallback`, because the
        // completion view is still on screen. `BuiltCallback` does fire here, so the later steps
        // must not send it again.
        seq.Append(AnimateTownComplete(town));
        // The way on is the completion view's tap (`ContinueCompleteView`).
        seq.AppendCallback([this, &building] { BuiltCallback.Emit(building); });
        return seq;
    }
    // The flag drops before the two signals, so a listener may start the next build from them.
    // `BuiltCallback` goes out even if the view has died; `BuildFinishedCallback` needs the view.
    seq.AppendCallback([this, townRef, &building] {
        if (TownView* t = townRef.Get()) RefreshAfterBuild(*t);
        ShowUnlockedStoryPopup();
        _building = false;
        BuiltCallback.Emit(building);
        if (TownView* t = townRef.Get()) BuildFinishedCallback.Emit(*t);
    });
    return seq;
}

// The player may have moved to another town during the animation, so the full view update is only
// for the town in focus. The notification is refreshed either way.
void TownBuildFlow::RefreshAfterBuild(TownView& town) {
    if (&town == _town.FocusTown()) _town.UpdateTownView(&town);
    _town.UpdateTownLotNotif(&town);
    TryShowAutofillLinearLotBalloon(&town);
}

// The stars are spawned and their start point is measured while the sequence is being composed,
// before the build animation has played. Scale 0 keeps them out of sight until their own step
// begins.
engine::Tween TownBuildFlow::AnimateBuildReward(TownView& town, Building& building, int stars) {
    auto seq = engine::Sequence(*this);
    BuildingView* view = town.GetBuildingView(building);
    // Without stars or without a view the empty sequence adds no time to the caller's, and the
    // story button is not refreshed from here.
    if (stars <= 0 || !view) return seq;
    const engine::Vec2 from = view->LocalToWorld({0, view->GetSize().y * 0.5f});
    engine::Node& target = _town.StoryButton().StarTransform();
    for (int i = 0; i < stars; ++i) {
        ExplodeSpawnEffect& star = _rewardExploder.Spawn();
        star.SetWorldPosition(from);
        star.SetScale(0);
        // The effect may be destroyed before its flight ends, so the callback looks it up again;
        // the sound plays in either case.
        engine::Ref<ExplodeSpawnEffect> ref(star);
        auto step = engine::Sequence(*this);
        step.AppendInterval(0.1f * static_cast<float>(i));
        step.Append(_rewardExploder.AnimateExplode(star));
        step.Append(star.AnimateFly(target));
        step.AppendCallback([ref] {
            AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::StarCollect);
            if (ExplodeSpawnEffect* e = ref.Get()) e->DestroyEffect();
        });
        // The stars fly together, 0.1 s apart; the story bar moves as the first lands.
        if (i == 0) {
            step.AppendCallback([this] { _town.RefreshTownStoryButton(); });
            // The first star is appended and the others join it, so all steps share one start and
            // the wait inside each sets them apart: three stars leave at 0, 0.1 and 0.2 s.
            // Appending each one would make them fly one after another.
            seq.Append(step);
        } else {
            seq.Join(step);
        }
    }
    return seq;
}

// Changes only whether the controls take touches; their opacity is faded by the callers. Groups
// that no longer exist are skipped.
void TownBuildFlow::SetCompleteHiddenControls(bool shown) {
    for (auto& ref : _town.CompleteHideGroups)
        if (engine::Node* node = ref.Get()) {
            node->SetInteractable(shown);
            node->SetBlocksTouches(shown);
        }
}

// The town is remembered right away, since the tap that ends the completion arrives through
// another method that has to know whose fireworks to stop. Everything switched off here is
// switched back on in `ContinueCompleteView`, so a change to one needs its match in the other.
engine::Tween TownBuildFlow::AnimateTownComplete(TownView& town) {
    TownCameraManager& camera = _town.CameraManager();
    engine::Ref<TownView> townRef(town);
    _completingTown = townRef;
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this, &camera, townRef] {
        camera.SetSelectEnabled(false);
        if (TownView* t = townRef.Get()) t->SetUpgradeIconsEnabled(false);
        SetCompleteHiddenControls(false);
    });
    seq.AppendInterval(0.4f);
    // Inserting at 0 makes the fades, the camera move and the highlighting run side by side from
    // the start of this sequence, rather than after the pause above.
    for (auto& ref : _town.CompleteHideGroups)
        if (engine::Node* node = ref.Get()) seq.Insert(0, tw::Fade(*node, 0, 0.3f).Eased(Ease::Linear));
    seq.Insert(0, camera.AnimateDisplacement(camera.CompleteRefTransform(), 1));
    seq.Insert(0, town.AnimateHighlightBuildings(
                      [] { AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::BuildingTwitch); }));
    seq.AppendCallback([townRef] {
        AudioManagerExtension::PlayWithGlobalFallback(nullptr, AudioClipType::Win);
        if (TownView* t = townRef.Get()) t->FireworkSpawner().StartSchedule(true);
    });
    seq.Join(_completeView.AnimateEntrance(1));
    seq.AppendInterval(2);
    // The tap is armed last, after the entrance and a 2 s hold, so a player tapping through the
    // build does not skip the view unseen.
    seq.AppendCallback([this] { _completeView.AnimateTapToContinue(); });
    return seq;
}

// Second half of a town's completion, started by the tap. It undoes the changes of
// `AnimateTownComplete`, moves on to the latest town and only then ends the build.
void TownBuildFlow::ContinueCompleteView() {
    if (!_completeView.IsWaitingForTap()) return;
    TownCameraManager& camera = _town.CameraManager();
    engine::Ref<TownView> townRef = _completingTown;
    // The member is emptied once its value is copied; the callbacks below work with their own
    // copy.
    _completingTown = {};
    auto seq = engine::Sequence(*this);
    // Touches return at the start, while the controls are still fading in.
    seq.AppendCallback([this, &camera, townRef] {
        SetCompleteHiddenControls(true);
        camera.SetSelectEnabled(true);
        if (TownView* t = townRef.Get()) {
            t->SetUpgradeIconsEnabled(true);
            t->FireworkSpawner().StopSchedule();
        }
    });
    // Together: the view goes, and 0.1 s in the controls and the camera come back.
    seq.Insert(0, _completeView.AnimateHide(0.3f));
    for (auto& ref : _town.CompleteHideGroups)
        if (engine::Node* node = ref.Get()) seq.Insert(0.1f, tw::Fade(*node, 1, 0.4f).Eased(Ease::Linear));
    seq.Insert(0.1f, camera.AnimateDisplacement(camera.ActiveRefTransform(), 0.4f));
    seq.AppendInterval(0.2f);
    // The latest town is asked for when the callback runs, and it need not be the one just
    // completed. The camera move starts outside this sequence, so the 0.5 s pause below matches
    // its length to hold the next steps back until it is over.
    seq.AppendCallback([this] {
        if (TownView* latest = _town.LatestTown()) _town.AnimateFocusTown(latest, 0.5f);
    });
    seq.AppendInterval(0.5f);
    // The balloon belongs to the latest town, but `BuildFinishedCallback` reports the completed
    // one. `BuiltCallback` is absent because it was sent before the tap.
    seq.AppendCallback([this, townRef] {
        TryShowAutofillLinearLotBalloon(_town.LatestTown());
        ShowUnlockedStoryPopup();
        _building = false;
        if (TownView* t = townRef.Get()) BuildFinishedCallback.Emit(*t);
    });
    _completeTween = seq;
}

// ---- playtest ----------------------------------------------------------------------

void TownBuildFlow::RegisterCommands() {
    // `town_build`: the model choice and the completion view as the player sees them.
    engine::playtest::RegisterCommand(*this, "town_build", [this](const std::string&) {
        auto answer = engine::Json::Object();
        answer.Set("choice", _choiceView.IsShown());
        TownLotView* lot = _choiceView.SelectedLot();
        // The view remembers its lot after hiding, so the building is named only while the choice
        // is up. The items below are checked the same way, as hiding the bar leaves them active.
        answer.Set("choice_building", lot && _choiceView.IsShown() ? lot->GetBuilding().BuildingId() : "");
        auto items = engine::Json::Array();
        for (BuildingChoiceItem* item : _choiceView.Items()) {
            if (!item->IsActiveSelf() || !_choiceView.IsShown()) continue;
            auto i = engine::Json::Object();
            i.Set("model", item->ModelName());
            i.Set("stars", item->RatingText());
            i.Set("exclusive", item->IsExclusive());
            // The answer is read from the buttons themselves, coins first, so an item that offers
            // both coins and an advert reports "coins".
            i.Set("pay", item->CoinButton().IsActiveSelf() ? "coins"
                         : item->AdButton().IsActiveSelf() ? "advert"
                                                           : "free");
            items.Push(i);
        }
        answer.Set("items", items);
        answer.Set("building", _building);
        answer.Set("coins_spent", _town.FocusTown() ? _town.FocusTown()->GetTown().CoinSpent() : 0);
        answer.Set("complete", _completeView.IsShown());
        answer.Set("complete_tap", _completeView.IsWaitingForTap());
        StoryUnlockedPopup* popup = _town.UnlockedStoryPopup();
        answer.Set("story_popup", popup && popup->IsShow());
        answer.Set("story", popup && popup->GetStory() ? popup->GetStory()->StoryId : "");
        TownView* focus = _town.FocusTown();
        answer.Set("fireworks", focus && focus->FireworkSpawner().IsScheduled());
        // With no town in focus the "buildings" key is left out altogether, while "coins_spent"
        // above falls back to 0.
        if (focus) {
            auto buildings = engine::Json::Array();
            for (Building& b : focus->GetTown().Buildings()) {
                auto entry = engine::Json::Object();
                entry.Set("id", b.BuildingId());
                entry.Set("built", b.IsBuilt());
                entry.Set("model", b.BuiltModelName());
                entry.Set("filled", b.IsAllPersonFilled());
                buildings.Push(entry);
            }
            answer.Set("buildings", buildings);
        }
        return answer;
    });
    // `town_pay_option COIN COST ADVERT`: the first look's price, as the
    // remote tuning sets it ("town_pay_option 1 500 0": 500 coins, no advert).
    engine::playtest::RegisterCommand(*this, "town_pay_option", [](const std::string& args) {
        GameTownManager* service = GameManager::Instance() ? &GameManager::Instance()->TownManager() : nullptr;
        int coin = 0, cost = 0, advert = 0;
        // All three numbers are required: "1 500" reads only two and fails. For COIN and ADVERT
        // any value other than 0 means on.
        if (!service || std::sscanf(args.c_str(), "%d %d %d", &coin, &cost, &advert) != 3)
            return engine::playtest::Fail("town_pay_option COIN COST ADVERT");
        service->BuildingPayOption = CoinRVPayOption(coin != 0, 1, cost, advert != 0, 1);
        return engine::Json::Object();
    });
    // `town_fill BUILDING`: every empty slot of the focus town's building takes
    // a fitting person, as the developer tools would; a building left full
    // opens its choice as a last placed person would.
    engine::playtest::RegisterCommand(*this, "town_fill", [this](const std::string& args) {
        TownView* focus = _town.FocusTown();
        Building* building = focus ? focus->GetTown().GetBuilding(args) : nullptr;
        if (!building) return engine::playtest::Fail("town_fill BUILDING (a building of the focus town)");
        if (building->IsBuilt()) return engine::playtest::Fail("built already");
        // Slots and requirements share their index, so slot 2 gets a person made for requirement
        // 2. People already placed stay. A building that is full but not yet built passes through
        // unchanged and can still open its choice.
        auto& slots = building->PersonsData();
        for (size_t i = 0; i < slots.size(); ++i)
            if (building->IsPersonEmpty(static_cast<int>(i)))
                building->SetPersonData(
                    static_cast<int>(i),
                    std::make_shared<TownPersonData>(_town.PersonFactory().CreateData(building->PersonReqs()[i])));
        // Saved before the choice opens, so the placed people are kept whatever is picked next.
        _town.SaveTown();
        auto answer = engine::Json::Object();
        TownLotView* lot = focus->GetTownLot(*building);
        answer.Set("choice", lot && OnBuildingFilled(*lot));
        return answer;
    });
    // `town_analytics`: the town's events as the analytics files hold them, in
    // file order: the design events of the town, its buildings and its guide,
    // and the publisher's meta missions ("mission_step meta_1 2").
    engine::playtest::RegisterCommand(*this, "town_analytics", [](const std::string&) {
        // Reads one JSON object per line. `keep` turns an entry into the text to list, or into an
        // empty string to drop it; with no lines to read the array stays empty.
        auto read = [](const char* file, const auto& keep) {
            std::string text;
            engine::files::Get().Read(file, text);
            auto out = engine::Json::Array();
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                if (const std::string kept = keep(engine::Json::Parse(line)); !kept.empty()) out.Push(kept);
            return out;
        };
        auto answer = engine::Json::Object();
        answer.Set("design", read("analytics/gameanalytics.jsonl", [](const engine::Json& e) {
                       const std::string id = e["event_id"].AsString();
                       // "town" and "building" may stand anywhere in the id, while "meta_tutorial"
                       // has to open it: `rfind` with position 0 matches only at the start.
                       const bool town = id.find("town") != std::string::npos ||
                                         id.find("building") != std::string::npos || id.rfind("meta_tutorial", 0) == 0;
                       return town ? id : std::string();
                   }));
        answer.Set("missions", read("analytics/publisher.jsonl", [](const engine::Json& e) {
                       // The mission fields stand either on the event itself or nested under
                       // "additional_data"; both shapes are read through the same reference. The
                       // event name and the score are still taken from the top level.
                       const engine::Json& mission = e.Has("mission_type") ? e : e["additional_data"]["mission_data"];
                       if (mission["mission_type"].AsString() != "meta") return std::string();
                       std::string line = e["event"].AsString() + " " + mission["mission_name"].AsString();
                       // An event without a score ends after the mission name, so a missing score
                       // is not mistaken for 0.
                       if (e.Has("user_score")) line += " " + std::to_string(e["user_score"].AsInt());
                       return line;
                   }));
        return answer;
    });
}

}  // namespace game
