#pragma once
// The game's side of the leagues: it makes the league engine, holds the
// unlock level and the intro flag, turns won trophies into league points and
// saves the league's stored values through cloud save.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "hub/foundation/game_item.h"
#include "menu/feature_links.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

namespace leagues {
class LeaguesManager;
}

/// The hub's league service and the cloud-save client "vek_league". The
/// league engine reads the device's clock. Main thread only.
class GameLeagueManager : public engine::Object, public ICloudSaveClient {
public:
    static constexpr const char* PrefKey_IsIntroShown = "PrefKey_League_IsIntroShown";
    static constexpr const char* CloudKey = "vek_league";
    static const std::vector<std::string>& LeaguePrefStringKeys();
    static const std::vector<std::string>& LeaguePrefIntKeys();

    GameLeagueManager();
    ~GameLeagueManager() override;
    void SetLinks(FeatureLinks links) { _links = std::move(links); }

    /// Start-up: reads the intro flag.
    void Initialize();
    /// Makes and starts the league engine from its template when none runs.
    void CheckToCreateLeagueManager();
    /// Drops the engine this service made and makes a new one whose start
    /// comes `delaySeconds` later (the playtest's slow start). The screens
    /// find the new engine on their next opening.
    void RestartLeagueEngine(float delaySeconds);
    /// The main level from which main-level wins earn a trophy.
    int MinLevelReq() const { return _minLevelReq; }
    void SetMinLevelReq(int value) { _minLevelReq = value; }
    leagues::LeaguesManager* LeaguesManager() const;
    bool IsFeatureUnlocked() const { return _links.GetMainLevelNumber() >= _minLevelReq; }
    bool IsFeatureActive() const;
    bool HasJoinedLeague() const;
    void JoinLeague();
    /// The rules screen, through the league's screens while they stand.
    bool ShowLeagueIntro();
    bool IsIntroShown() const { return _isIntroShown; }
    /// Stores the flag in the preferences too.
    void SetIsIntroShown(bool value);
    void AddLeagueScore(int amount);
    bool HasFinishedLeague() const;
    /// Scores the quantity of the first trophy item of the list.
    void ProcessGameItems(const std::vector<GameItem>& items);
    /// The level play's win step: joins and appends one trophy when the win
    /// brings the level number to the unlock level or beyond.
    void AddWinTrophy(std::vector<GameItem>& winReward);

    std::string CloudClientkey() const override { return CloudKey; }
    std::string GetCloudClientData() override;
    /// Imports the stored values and reloads the engine's scores, which it
    /// would otherwise write back over the import at its next calculation.
    void ParseCloudClientData(const std::string& data) override;

private:
    FeatureLinks _links;
    int _minLevelReq = 0;
    bool _isIntroShown = false;
    std::unique_ptr<leagues::LeaguesManager> _owned;
};

}  // namespace game
