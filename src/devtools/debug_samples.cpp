/*
 * Keeps a table of named builders and serves it through the playtest command `sample`. The command
 * destroys the holder node of the last sample, adds a new full-canvas holder to the current
 * scene's canvas, lets the matching builder fill it and then remembers it. Builders put their
 * views under the holder, so destroying that one node takes the whole sample away. The remembered
 * reference is shared by successive commands and is tested before use, since the holder may have
 * gone with its scene.
 */
#include "devtools/debug_samples.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/horizontal_images_view.h"
#include "hub/foundation/theme.h"
#include "menu/daily_challenge/daily_challenge_pass_views.h"
#include "play/views/fail_result_view.h"
#include "town/views/town_lot_button.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

namespace game {

namespace {

// Above the scene's own dialogs, below the debug panel.
constexpr int SampleDrawOrder = 2500;

/// The shown sample: a full-canvas node that the next sample or `close` removes.
engine::Ref<engine::Node>& Shown() {
    // Made on the first call and kept for the run, so one command can find what an earlier one
    // showed. It refers to the holder; the canvas has it as a child.
    static engine::Ref<engine::Node> shown;
    return shown;
}

/// Each sample builds its view under `holder` and shows it.
using Build = std::function<void(engine::Node& holder)>;

/// A view that brings no shade of its own stands on one, so what lies
/// behind it neither shows through nor takes its taps.
engine::Node& Shaded(engine::Node& holder) {
    // The shade goes in before the caller's view, and returning the holder lets the caller chain
    // its own Add, so the view comes after the shade.
    holder.Add<ui::Image>("SampleShade", theme::Flat(theme::Shade), engine::Fill(-400)).SetRaycastTarget(true);
    return holder;
}

// A list of pairs rather than a map: `sample` lists the names in this order, and the lookup takes
// the first match, so a second entry with the same name would not be reached.
const std::vector<std::pair<std::string, Build>>& Samples() {
    static const std::vector<std::pair<std::string, Build>> samples = {
        {"fail",
         [](engine::Node& holder) {
             auto& view = holder.Add<play::FailResultView>();
             // In this sample both buttons only hide the view; neither starts a level nor leaves
             // the scene.
             view.HomeButtonCallback.Connect(view, [&view] { view.AnimateHide(); });
             view.RetryButtonCallback.Connect(view, [&view] { view.AnimateHide(); });
             view.AnimateShow();
         }},
        {"reminder",
         [](engine::Node& holder) {
             auto& popup = holder.Add<DailyChallengeReminderPopup>();
             popup.SetPlayReq(GameItem(GameItemType::Coin, 300));
             // Set hidden first, so that AnimateShow starts from the closed state. The pass offer
             // and the play button below do the same.
             popup.ImmediateHide();
             popup.AnimateShow();
         }},
        {"pass",
         [](engine::Node& holder) {
             auto& popup = holder.Add<DailyChallengePassOffer>();
             popup.UpdateContent(DateTimeExtension::GetGameNow());
             popup.SetButtonText("$4.99");
             popup.ImmediateHide();
             popup.AnimateShow();
         }},
        {"play_button",
         [](engine::Node& holder) {
             auto& play =
                 Shaded(holder).Add<DailyChallengePlayButton>("DailyPlayButton", engine::Center({0, 0}, {600, 150}));
             play.SetAdsGOActive(true);
             play.ImmediateHide();
             play.AnimateShow();
             play.ClickedCallback.Connect(play, [&play] { play.AnimateHide(); });
         }},
        {"images",
         [](engine::Node& holder) {
             // The row is filled to 5 of 5 before AnimateValueChange runs, so the animation starts
             // from a full row.
             auto& row = Shaded(holder).Add<HorizontalImagesView>("StarRow", engine::Center({0, 0}, {600, 120}),
                                                                  engine::Sprite::Emoji("\u2B50"), 5);
             row.SetBreakSprite(engine::Sprite::Emoji("\U0001F4A5"));
             row.SetImagesCount(5);
             row.SetValue(5);
             row.AnimateValueChange(2);
         }},
        {"lot_button",
         [](engine::Node& holder) {
             // A button for each open lot of the town on screen; a click opens its lot's balloon.
             std::vector<TownManager*> towns;
             // Without a scene, a town manager or a focused town the builder returns early and
             // adds no buttons.
             if (engine::Scene* scene = holder.GetScene()) scene->CollectAll(towns);
             TownManager* manager = towns.empty() ? nullptr : towns.front();
             TownView* town = manager ? manager->FocusTown() : nullptr;
             if (!town) return;
             const std::vector<TownLotView*> lots = town->GetBuildableTownLots();
             // Centres the row on x = 0: three lots give left = -170 and buttons at -170, 0 and
             // 170; four give left = -255. With no lots the loop does not run and left goes
             // unused.
             const float step = 170, left = -step * static_cast<float>(lots.size() - 1) / 2;
             for (size_t i = 0; i < lots.size(); ++i) {
                 TownLotView& lot = *lots[i];
                 auto& button = holder.Add<TownLotButton>("LotButton_" + lot.GetBuilding().BuildingId(),
                                                          engine::Top(470, {150, 150}));
                 // Only x changes; y stays where engine::Top placed the button.
                 button.SeAnchoredPosition({left + step * static_cast<float>(i), button.GetPosition().y});
                 button.LinkLot(lot);
                 const auto& models = lot.GetBuilding().Models();
                 // The icon comes from the second model, so a building with a single model keeps
                 // the button's own icon.
                 if (models.size() > 1) button.SetIconSprite(engine::Sprite::Named(models[1].IconSprite));
                 button.SetNotifEnabled(lot.IsNotifIconEnabled());
                 // The click comes later, when the manager may be gone, so the callback holds a
                 // reference it can test instead of the raw pointer.
                 engine::Ref<TownManager> ref(*manager);
                 button.ClickedCallback.Connect(button, [ref](TownLotButton& b) {
                     if (TownManager* m = ref.Get(); m && b.LinkedLot())
                         m->AnimateShowLotBalloon(*b.LinkedLot(), false);
                 });
             }
         }},
    };
    return samples;
}

engine::Json Names() {
    engine::Json names = engine::Json::Array();
    for (const auto& [name, build] : Samples()) names.Push(name);
    return names;
}

}  // namespace

void RegisterDebugSamples(engine::Node& owner) {
    engine::playtest::RegisterCommand(owner, "sample", [](const std::string& args) {
        engine::Json answer = engine::Json::Object();
        if (args.empty()) {
            answer.Set("samples", Names());
            return answer;
        }
        // Removal comes before the scene check and the name lookup, so `close` and an unknown name
        // both leave no sample shown.
        if (engine::Node* old = Shown().Get()) old->Destroy();
        Shown() = {};
        if (args == "close") return answer;
        engine::Scene* scene = engine::scenes::Current();
        if (!scene) return engine::playtest::Fail("no scene");
        for (const auto& [name, build] : Samples()) {
            if (name != args) continue;
            auto& holder = scene->GetCanvas().Add<engine::Node>("DebugSample", engine::Fill());
            holder.SetDrawOrder(SampleDrawOrder);
            build(holder);
            Shown() = engine::Ref<engine::Node>(holder);
            answer.Set("shown", name);
            return answer;
        }
        return engine::playtest::Fail("no sample " + args);
    });
}

}  // namespace game
