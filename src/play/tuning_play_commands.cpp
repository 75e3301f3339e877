// The playtest driver's `analytics` and `tune` commands: what the publisher's
// client has logged, and the remote configuration's tuning set by hand.
#include <sstream>
#include <string>

#include "board/level_quest_data.h"
#include "engine/files.h"
#include "engine/playtest.h"
#include "hub/foundation/game_item.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/play_commands_internal.h"

namespace play::detail {

namespace pt = engine::playtest;
using engine::Json;

void RegisterTuningPlayCommands() {
    // What the publisher's analytics client has logged this run: how often
    // each event came, and the last of each ("expect analytics /count/mission_failed 1").
    pt::RegisterCommand("analytics", [](const std::string&) -> Json {
        std::string text;
        engine::files::Get().Read("analytics/publisher.jsonl", text);
        Json count = Json::Object(), last = Json::Object();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            Json e = Json::Parse(line);
            std::string name = e["event"].AsString();
            if (name == "ad_event") name = e["name"].AsString();
            if (name.empty()) continue;
            count.Set(name, count[name].AsInt() + 1);
            last.Set(name, e);
        }
        Json a = Json::Object();
        a.Set("count", count);
        a.Set("last", last);
        return a;
    });
    // Tuning that the remote configuration gives in a release, set by hand so
    // that a script can try each path: "tune revive 1 3 90 1 1" (coin on,
    // 3 lives for 90 coins, advert on, 1 life), "tune timer all|hard|none"
    // (and "tune daily_timer" for the daily challenge),
    // "tune freeze_duration 20", "tune double 1 5", "tune interstitial 5",
    // "tune int_after_end 0", "tune tall_card 1".
    pt::RegisterCommand("tune", [](const std::string& args) -> Json {
        game::GameManager* hub = WaitHub();
        if (!hub) return pt::Fail("no hub");
        auto& levels = hub->MainLevelManager();
        std::istringstream in(args);
        std::string what;
        in >> what;
        auto payOption = [&in](game::CoinRVPayOption& option) -> bool {
            int coin = 0, coinQty = 0, cost = 0, rv = 0, rvQty = 0;
            if (!(in >> coin >> coinQty >> cost >> rv >> rvQty)) return false;
            option = game::CoinRVPayOption(coin != 0, coinQty, cost, rv != 0, rvQty);
            return true;
        };
        bool ok = true;
        if (what == "revive")
            ok = payOption(levels.RevivePayOption);
        else if (what == "revive_hard")
            ok = payOption(levels.ReviveHardPayOption);
        else if (what == "hint")
            ok = payOption(levels.HintPayOption);
        else if (what == "freeze")
            ok = payOption(levels.TimeFreezePayOption);
        else if (what == "timer_start")
            ok = payOption(levels.TimerStartPayOption);
        else if (what == "timer_end")
            ok = payOption(levels.TimerEndPayOption);
        else if (what == "timer" || what == "daily_timer") {
            std::string mode;
            in >> mode;
            const auto timer = mode == "all"    ? game::GameplayTimerMode::All
                               : mode == "hard" ? game::GameplayTimerMode::HardOnly
                                                : game::GameplayTimerMode::None;
            if (what == "timer")
                levels.SetTimerMode(timer);
            else
                hub->DailyChallengeManager().SetTimerMode(timer);
        } else if (what == "freeze_duration") {
            float seconds = 0;
            ok = static_cast<bool>(in >> seconds);
            if (ok) levels.SetTimeFreezeDuration(seconds);
        } else if (what == "double") {
            int active = 0, minLevel = 0;
            ok = static_cast<bool>(in >> active >> minLevel);
            if (ok) levels.SetDoubleWinMinLevel(minLevel);
            levels.SetDoubleWinActive(active != 0);
        } else if (what == "witness") {
            std::string view;
            in >> view;
            levels.SetWitnessViewType(view == "card" ? game::WitnessViewType::Card : game::WitnessViewType::UI);
            levels.SetWitnessActive(view != "off");
            levels.SetWitnessMinLevel(1);
        } else if (what == "tall_card") {
            int on = 0;
            ok = static_cast<bool>(in >> on);
            hub->SetIsUseTallCard(on != 0);
        } else if (what == "witness_pay")
            ok = payOption(levels.WitnessAskPayOption);
        else if (what == "quests") {
            auto& q = hub->LevelQuestManager();
            int minLevel = 0, interval = 0;
            ok = static_cast<bool>(in >> minLevel >> interval);
            if (ok) {
                q.SetIsFeatureEnabled(true);
                q.SetMinMainLevelNumber(minLevel);
                q.SetGenCardInterval(interval);
            }
        } else if (what == "interstitial") {
            int minLevel = 0;
            ok = static_cast<bool>(in >> minLevel);
            if (ok) levels.SetIntAdMinLevelNumber(minLevel);
        } else if (what == "int_after_end" || what == "offers_before_int") {
            // Where the win interstitial comes: "tune int_after_end 0" shows
            // it before the result's buttons; "tune offers_before_int 0"
            // puts the live-ops offers after it.
            int on = 0;
            ok = static_cast<bool>(in >> on);
            if (what == "int_after_end")
                hub->SetIsIntAdAfterEnd(on != 0);
            else
                hub->SetIsNoAdsOfferBeforeInt(on != 0);
        } else if (what == "unlock") {
            int hint = 0, freeze = 0;
            ok = static_cast<bool>(in >> hint >> freeze);
            if (ok) {
                levels.SetHintUnlockLevel(hint);
                levels.SetTimeFreezeUnlockLevel(freeze);
            }
        } else if (what == "retry") {
            int on = 0;
            ok = static_cast<bool>(in >> on);
            levels.SetIsOpenMoreOnRetry(on != 0);
        } else
            return pt::Fail("unknown tuning " + what);
        if (!ok) return pt::Fail("bad values for " + what);
        return Json::Object();
    });
}

}  // namespace play::detail
