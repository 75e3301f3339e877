/*
 * Draws one participant as a scroll row or a podium place, with the same parts laid out
 * differently by Kind. Data comes in through Init or UpdateData, which keep a copy of the
 * participant so the entry can redraw itself when the username popup closes or the entry is
 * enabled. The rank is held twice: _rank is the number on display and _savedRank the one to return
 * to, which lets the list show interim ranks during a climb. Avatars and the player's name are
 * resolved by free functions that fall back step by step when data is absent.
 */
#include "leagues/ui/leaderboard_entry_display.h"

#include <functional>
#include <vector>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/league_username.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
using Kind = LeaderboardEntryDisplay::Kind;

// The first three ranks wear a medal instead of a number.
const char* const kRankSprites[] = {"emoji:\U0001F947", "emoji:\U0001F948", "emoji:\U0001F949"};

// A row's rewards stand 190 from its right side in a box 170 wide, and three
// of them spill a little past its left. The name's pencil keeps clear of them
// and the name ends before the pencil, however wide the row.
constexpr float RewardsRight = 190, RewardsWidth = 170, RewardsSpill = 40,
                PencilRight = RewardsRight + RewardsWidth + RewardsSpill, NameLeft = 248,
                NameRight = PencilRight + 88 + 8;
// The width is relative to the row: 248 on the left and 496 on the right (400 + 88 + 8) are taken
// off, so a row 1000 wide leaves 256 for the name.
engine::Layout RowNameLayout() {
    return {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {NameLeft, 0}, {-(NameLeft + NameRight), 80}};
}

engine::TextStyle NameStyle(Kind kind) {
    engine::TextStyle s = theme::Sized(theme::Body, kind == Kind::Podium ? theme::TextSmall + 4 : theme::TextBody);
    s.align = kind == Kind::Podium ? engine::HAlign::Center : engine::HAlign::Left;
    s.wrap = false;
    s.autoSize = true;
    s.minSize = theme::TextMin;
    // Names are the players' own words: they show as typed, never as markup.
    s.literal = true;
    return s;
}

engine::TextStyle FigureStyle(float size, engine::HAlign align) {
    engine::TextStyle s = theme::Sized(theme::Body, size);
    s.align = align;
    s.wrap = false;
    s.autoSize = true;
    return s;
}

ui::ShapeStyle RowShape(bool player) {
    ui::ShapeStyle s = theme::Flat(player ? theme::GoldTop : theme::Cream, 28);
    s.lip = player ? theme::GoldLip : theme::CreamShade;
    s.lipHeight = 8;
    return s;
}

engine::Layout At(Kind kind, engine::Layout row, engine::Layout podium) { return kind == Kind::Row ? row : podium; }

// On the podium the trophies and their count sit side by side under the name.
engine::Layout Shifted(engine::Layout layout, float x) {
    layout.position.x = x;
    return layout;
}

// The designer's avatars ("avatars" and "player_avatar" of the league data), read once per content.
struct Avatars {
    std::vector<std::string> bots;
    std::string player;
};
// Cached for the whole run once at least one bot avatar has been read. Until then each call tries
// again, and as the list is still empty at that point, a retry cannot add entries twice.
const Avatars& LoadAvatars() {
    static Avatars avatars;
    static bool loaded = false;
    if (!loaded) {
        engine::Json j;
        if (engine::assets::ReadJson("meta", "leagues", j)) {
            j["avatars"].ForEach(
                [](const std::string&, const engine::Json& a) { avatars.bots.push_back(a.AsString()); });
            avatars.player = j["player_avatar"].AsString();
        }
        loaded = !avatars.bots.empty();
    }
    return avatars;
}
}  // namespace

// The profile's own icon wins, then the player's avatar for the player, then a pick by name from
// the bot avatars. A hash of 17 with 5 avatars picks number 2. The empty list has to be handled
// before the modulo, which would otherwise divide by zero. std::hash promises equal results only
// within one run, so the face may differ after a restart.
engine::Sprite AvatarFor(const ParticipantProfile& profile, bool isPlayer) {
    if (!profile.icon.empty()) return engine::Sprite::Named(profile.icon);
    const Avatars& avatars = LoadAvatars();
    if (isPlayer && !avatars.player.empty()) return engine::Sprite::Named(avatars.player);
    if (avatars.bots.empty()) return engine::Sprite::Emoji("\U0001F642");
    // The same name keeps the same face from one look to the next.
    const size_t pick = std::hash<std::string>{}(profile.name) % avatars.bots.size();
    return engine::Sprite::Named(avatars.bots[pick]);
}

// A stored name that is empty after cleaning falls back to the localized word for the player.
std::string PlayerDisplayName() {
    std::string stored = ui_rules::CleanUserName(LeaguesUsername(), ui_rules::UserNameMaxChars);
    if (!stored.empty()) return stored;
    return L10NString("UI/league.you", "You").LocalizedValue();
}

// One signal shared by all entries, created on first use, so a listener connects once and need not
// know which row was clicked.
engine::Signal<>& LeaderboardEntryDisplay::OnEditUsernameButtonClick() {
    static engine::Signal<> signal;
    return signal;
}

LeaderboardEntryDisplay::LeaderboardEntryDisplay(std::string name, const engine::Layout& layout, Kind kind)
    : Node(std::move(name), layout),
      _kind(kind),
      _backgroundImg(Add<ui::Image>("Background", RowShape(false), engine::Fill())),
      _rankLbl(Add<ui::Label>("Rank", FigureStyle(theme::TextBody + 4, engine::HAlign::Center),
                              At(kind, engine::Left(14, {96, 96}), engine::Top(6, {96, 64})))),
      _rankImg(
          Add<ui::Image>("Medal", engine::Sprite(), At(kind, engine::Left(18, {88, 88}), engine::Top(6, {72, 72})))),
      _iconBg(Add<ui::Image>("AvatarBack", theme::Flat(theme::CreamShade, 60),
                             At(kind, engine::Left(124, {104, 104}), engine::Top(74, {120, 120})))),
      _iconImg(_iconBg.Add<ui::Image>("Avatar", engine::Sprite(), engine::Fill(12))),
      _nameLbl(Add<ui::Label>("Name", NameStyle(kind), At(kind, RowNameLayout(), engine::Top(196, {280, 48})))),
      _trophyImg(Add<ui::Image>("Trophy", engine::Sprite::Emoji("\U0001F3C6"),
                                At(kind, engine::Right(128, {56, 56}), Shifted(engine::Bottom(12, {46, 46}), -44)))),
      _scoreLbl(Add<ui::Label>("Score", FigureStyle(theme::TextBody, engine::HAlign::Left),
                               At(kind, engine::Right(16, {104, 80}), Shifted(engine::Bottom(4, {100, 62}), 36)))),
      _editUsernameButton(Add<ui::Button>("EditName", theme::RoundButton, engine::Right(PencilRight, {88, 88}))) {
    for (ui::Image* image : {&_backgroundImg, &_rankImg, &_iconBg, &_iconImg, &_trophyImg})
        image->SetRaycastTarget(false);
    ui::ShapeStyle circle = theme::Flat(theme::CreamShade);
    circle.circle = true;
    _iconBg.SetShape(circle);
    _editUsernameButton.GetFace().SetSprite(engine::Sprite::Emoji("\u270F\uFE0F"));
    // Hidden until UpdateData finds that this is the player's row and may be edited.
    _editUsernameButton.SetActive(false);
    // Only a row has a rewards display; on the podium the pointer stays unset, and UpdateData
    // checks it before use.
    if (kind == Kind::Row) {
        _rewardsDisplay = &Add<RankRewardsDisplay>("Rewards", engine::Right(RewardsRight, {RewardsWidth, 80}),
                                                   engine::Vec2{76, 76}, true);
        _rewardsDisplay->showLights = false;
        _rewardsDisplay->SetActive(false);
    }
    _editUsernameButton.Clicked.Connect(*this, [] { OnEditUsernameButtonClick().Emit(); });
    OnUsernamePopupClosed().Connect(*this, [this] { UpdateDataOnUsernamePopupClose(); });
}

LeaderboardEntryDisplay::~LeaderboardEntryDisplay() = default;

void LeaderboardEntryDisplay::Init(int rank, const ParticipantData& participantData, bool isPlayer) {
    UpdateData(rank, participantData, isPlayer);
    UpdatePlayerName();
}

// Sets both ranks, so an interim rank from CustomRank is forgotten. The rank counts from 0.
void LeaderboardEntryDisplay::UpdateData(int rank, const ParticipantData& participantData, bool isPlayer) {
    _rank = _savedRank = rank;
    // When the popup closes, the argument is _participantData itself, so this has to stay harmless
    // as a self-assignment.
    _participantData = participantData;
    _isPlayer = isPlayer;
    _backgroundImg.SetShape(RowShape(isPlayer));
    _editUsernameButton.SetActive(nameEditable && isPlayer && _kind == Kind::Row);
    ShowRank(rank);
    _iconImg.SetSprite(AvatarFor(participantData.profile, isPlayer));
    _nameLbl.SetText(isPlayer ? PlayerDisplayName() : participantData.name());
    _scoreLbl.SetText(std::to_string(participantData.score));
    if (_rewardsDisplay) {
        // Rewards are looked up for this rank in the manager's current league. No manager, no
        // leagues or an empty reward list all end as a null pointer below.
        auto* manager = LeaguesManager::Instance();
        std::optional<RankRewards> rewards;
        if (manager && !manager->leagues.empty())
            rewards = manager->leagues[manager->CurrentLeague()].GetRankRewardsCopy(rank);
        if (rewards && rewards->Rewards().empty()) rewards.reset();
        // The pointer refers to a local that ends with this block, so it is valid only during the
        // call.
        _rewardsDisplay->Init(rewards ? &*rewards : nullptr, false);
    }
}

// Ranks 0 to 2 show a medal and hide the number; rank 3 shows the text 4. Exactly one of the two
// is active.
void LeaderboardEntryDisplay::ShowRank(int rank) {
    const int sprites = static_cast<int>(std::size(kRankSprites));
    const bool medal = rank >= 0 && rank < sprites;
    _rankImg.SetActive(medal);
    _rankLbl.SetActive(!medal);
    if (medal)
        _rankImg.SetSprite(engine::Sprite::Named(kRankSprites[rank]));
    else
        _rankLbl.SetText(std::to_string(rank + 1));
}

// Remembers one step only. On rank 5, CustomRank(4) shows 4 and saves 5, and ResetRankToSavedRank
// goes back to 5; a second CustomRank before that would overwrite the saved 5.
void LeaderboardEntryDisplay::CustomRank(int rank) {
    _savedRank = _rank;
    _rank = rank;
    ShowRank(rank);
}

// Lower means a smaller index and so a better place: from 5 to 4, with 5 left as the saved rank.
void LeaderboardEntryDisplay::LowerRankByOne() { CustomRank(_rank - 1); }

void LeaderboardEntryDisplay::ResetRankToSavedRank() {
    _rank = _savedRank;
    ShowRank(_rank);
}

// Lifts a travelling row above its neighbours, which keep order 0, so it is not covered while they
// cross.
void LeaderboardEntryDisplay::PutThisOnTopOfSortingOrder() { SetDrawOrder(1); }

void LeaderboardEntryDisplay::ResetSortingOrder() { SetDrawOrder(0, false); }

void LeaderboardEntryDisplay::UpdatePlayerName() {
    if (_isPlayer) _nameLbl.SetText(PlayerDisplayName());
}

void LeaderboardEntryDisplay::UpdateDataOnUsernamePopupClose() {
    // A row on its way out (its list was rebuilt this frame) has nothing left to show.
    if (IsDestroying()) {
        engine::log::Error("LeaderboardEntryDisplay.UpdateDataOnUsernamePopupClose: ERROR! object already destroyed");
        return;
    }
    // Redraws the whole entry from its stored copy, using the rank on display. Entries of other
    // participants do not depend on the username and are left alone.
    if (_isPlayer) UpdateData(_rank, _participantData, true);
}

// A player's entry that is shown again picks up the current name and rewards, which may have
// changed while it was hidden.
void LeaderboardEntryDisplay::OnEnable() { UpdateDataOnUsernamePopupClose(); }

}  // namespace game::leagues
