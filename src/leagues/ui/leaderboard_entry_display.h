#pragma once
// One row of the league standings: rank (a medal for the first three), the
// participant's avatar and name, the trophies, what the rank earns, and on
// the player's own row a highlight and the pencil that renames the player.
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

class RankRewardsDisplay;

/// A standings row. `Kind::Podium` lays the same parts out as a column for
/// the three places on the podium. The player's row shows the stored league
/// name when there is one; every name is drawn as typed, never as markup.
class LeaderboardEntryDisplay : public engine::Node {
public:
    enum class Kind { Row, Podium };
    static constexpr float RowHeight = 132;

    LeaderboardEntryDisplay(std::string name, const engine::Layout& layout, Kind kind = Kind::Row);
    ~LeaderboardEntryDisplay() override;

    void Init(int rank, const ParticipantData& participantData, bool isPlayer);
    void UpdateData(int rank, const ParticipantData& participantData, bool isPlayer);
    /// The player's row offers its name's pencil (off where no name popup can open).
    bool nameEditable = true;
    /// Another rank number for a while (the climb animation); the saved one comes back.
    void CustomRank(int rank);
    void LowerRankByOne();
    void ResetRankToSavedRank();
    /// Drawn above its neighbours while it travels past them.
    void PutThisOnTopOfSortingOrder();
    void ResetSortingOrder();
    void UpdatePlayerName();
    void UpdateDataOnUsernamePopupClose();
    void OnEnable() override;

    int Rank() const { return _rank; }
    int SavedRank() const { return _savedRank; }
    void SetSavedRank(int rank) { _savedRank = rank; }
    bool IsPlayer() const { return _isPlayer; }
    const ParticipantData& Participant() const { return _participantData; }
    ui::Label& NameLbl() { return _nameLbl; }

    /// The pencil on the player's row was pressed.
    static engine::Signal<>& OnEditUsernameButtonClick();

private:
    void ShowRank(int rank);

    Kind _kind;
    ui::Image& _backgroundImg;
    ui::Label& _rankLbl;
    ui::Image& _rankImg;
    ui::Image& _iconBg;
    ui::Image& _iconImg;
    ui::Label& _nameLbl;
    ui::Image& _trophyImg;
    ui::Label& _scoreLbl;
    ui::Button& _editUsernameButton;
    RankRewardsDisplay* _rewardsDisplay = nullptr;
    int _rank = 0, _savedRank = 0;
    bool _isPlayer = false;
    ParticipantData _participantData{0, {}, 0};
};

/// The avatar of a participant: its own icon, else one of the designer's
/// avatars picked by its name (the player has its own).
engine::Sprite AvatarFor(const ParticipantProfile& profile, bool isPlayer);
/// The player's shown name: the stored league name, else "You" in the player's language.
std::string PlayerDisplayName();

}  // namespace game::leagues
