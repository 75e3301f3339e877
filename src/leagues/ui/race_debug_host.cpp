// The developer's race: made from its designer data on first use, opened
// over the shown scene with a strip of the entries a screen of the game would
// carry, and answered by the playtest command `race`.
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/race_screens.h"

namespace game::leagues {

namespace {
// What one level played brings to the developer's race.
constexpr int DebugLevelPoints = 10;
// The developer's race lasts the run; the reset between tests drops it.
std::unique_ptr<RaceManager>& DebugRace() {
    static std::unique_ptr<RaceManager> race;
    return race;
}
void ResetDebugRace() { DebugRace().reset(); }
const engine::app::ResetHook kResetRace(&ResetDebugRace);
}  // namespace

// ---- the developer's race ---------------------------------------------------------

RaceEntriesStrip::RaceEntriesStrip()
    : Node("RaceEntries", engine::TopStrip(150, 310, 30)),
      _plate(Add<ui::Image>("Plate", theme::Flat(theme::Shade, theme::PanelRadius), engine::Fill())),
      _button(Add<RaceButton>("RaceButton", engine::Left(20, {150, 150}))),
      _track(Add<RaceTrack>("RaceTrack", engine::Fill(190, 14, 360, 14))) {
    _plate.SetRaycastTarget(false);
    Add<LeagueShowButton>("LeagueShowButton", engine::Right(190, {150, 150}));
    std::vector<engine::Sprite> badges;
    for (int i = 0; i < 3; ++i) badges.push_back(RaceRankSprite(i));
    // Below the podium the last badge repeats; the number tells the place.
    badges.push_back(engine::Sprite::Emoji("\U0001F3C5"));
    Add<RankDisplay>("RankDisplay", engine::Right(20, {150, 150}), std::move(badges));
    // The strip stands over the home screen's own buttons: its close gives them
    // back (the debug option brings the strip again).
    auto& close = Add<ui::Button>("RaceEntriesClose", theme::RoundButton, engine::TopRight({-24, -24}, {88, 88}));
    close.Add<CloseCross>();
    close.Clicked.Connect(*this, [this] { Destroy(); });
}

bool OpenDebugRace(engine::Node& parent) {
    auto& race = DebugRace();
    if (!race) {
        engine::Json json;
        if (!engine::assets::ReadJson("meta", "race", json)) {
            engine::log::Error("Race: no designer data (meta/race)");
            return false;
        }
        race = std::make_unique<RaceManager>();
        race->OverrideConfig(RaceConfig::FromJSON(json));
        race->Initialize();
    }
    // The entries a screen of the game would carry, on a strip of their own:
    // the race's button and track, and the league's button and place badge.
    std::vector<RaceEntriesStrip*> strips;
    parent.CollectAll(strips);
    if (strips.empty()) parent.Add<RaceEntriesStrip>();
    RaceUIHolder* screens = nullptr;
    std::vector<RaceUIHolder*> found;
    parent.CollectAll(found);
    if (!found.empty()) {
        screens = found.front();
    } else {
        screens = &parent.Add<RaceUIHolder>(*race);
        engine::Ref<RaceUIHolder> ref(*screens);
        // Here the play button stands for a level played: it brings a level's
        // race points, and the standings show them.
        RaceManager::OnPlayButtonClicked().Connect(*screens, [] {
            if (RaceManager* r = DebugRace().get()) {
                r->IncreasePlayerScore(DebugLevelPoints);
                r->OpenRace();
            }
        });
        engine::playtest::RegisterCommand(*screens, "race", [ref](const std::string& args) -> engine::Json {
            RaceUIHolder* s = ref.Get();
            RaceManager* r = DebugRace().get();
            if (!s || !r) return engine::playtest::Fail("no race");
            int points = 0;
            if (args.rfind("score ", 0) == 0 && std::sscanf(args.c_str() + 6, "%d", &points) == 1)
                r->IncreasePlayerScore(points);
            else if (!args.empty())
                return engine::playtest::Fail("usage: race | race score N");
            auto a = engine::Json::Object();
            a.Set("joined", r->JoinedRace());
            a.Set("finished", r->RaceFinished());
            a.Set("score", r->PlayerScore());
            a.Set("finish_count", r->RaceFinishCount());
            a.Set("shown", s->Shown());
            if (auto standings = r->CurrentStandings()) a.Set("rank", standings->playerIndex + 1);
            int gifts = 0;
            for (Participant* row : s->MainPanel().Rows())
                gifts += row->rewardsDisplayButton().PopUp().IsActiveSelf() ? 1 : 0;
            a.Set("gifts_open", gifts);
            std::vector<RaceEntriesStrip*> strips;
            if (engine::Node* parent = s->GetParent()) parent->CollectAll(strips);
            if (!strips.empty()) {
                RaceEntriesStrip& strip = *strips.front();
                a.Set("button_unread", strip.Button().Notification().IsActiveSelf());
                a.Set("button_rank", strip.Button().RankImg().IsActiveSelf() ? strip.Button().playerIndex() + 1 : 0);
                a.Set("track_shown", strip.Track().IsActiveSelf());
                a.Set("track_unread", strip.Track().Notification().IsActiveSelf());
            }
            return a;
        });
    }
    screens->SetAsLastSibling();
    // Each screen closes itself; the debug opener waits for nothing.
    race->OpenRace();
    return true;
}

}  // namespace game::leagues
