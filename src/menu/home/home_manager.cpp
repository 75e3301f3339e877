#include "menu/home/home_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/level_template.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/home/level_progress_view.h"
#include "menu/shell/screen_host.h"

namespace game {

namespace {
// The rails hold side buttons of 200 x 200 with room for their time labels,
// between the top bar and what stands at the foot of the screen: the level
// path, or the taller card in the path's slot that stands in for it.
constexpr float RailSlotHeight = 260, RailTop = 170, PathTop = 790, PathSlotBottom = 530, PathSlotHeight = 340;
// A second column stands this far in from the first.
constexpr float RailColumnWidth = 230;
// A crowded rail shrinks its buttons no further than keeps their small
// captions (a countdown, a progress count) at the smallest type size.
constexpr float RailMinScale = theme::TextMin / theme::TextSmall;

engine::Layout RailLayout(float x, float bottom) {
    return {{x, 0}, {x, 1}, {x, 0.5f}, {0, (bottom - RailTop) * 0.5f}, {0, -(RailTop + bottom)}};
}

bool SlotInUse(engine::Node& slot) {
    for (int j = 0; j < slot.ChildCount(); ++j)
        if (slot.GetChild(j).IsActiveSelf()) return true;
    return false;
}

/// Whether something shown in the slot's button (a pointing hint) takes the
/// room inwards of it.
bool SlotReachesInwards(engine::Node& slot) {
    for (int j = 0; j < slot.ChildCount(); ++j) {
        engine::Node& button = slot.GetChild(j);
        if (!button.IsActiveSelf()) continue;
        for (int k = 0; k < button.ChildCount(); ++k)
            if (button.GetChild(k).IsActiveSelf() && button.GetChild(k).HasTag(HomeRailReachTag)) return true;
    }
    return false;
}

/// A column of side-button slots, stacked downwards from its top. A slot
/// whose buttons are all switched off takes no place, so features that never
/// run together (a feature that an event switches off, and the event's own
/// button) share a place on the rail without either knowing the other. When
/// the slots in use outgrow the rail (a short screen, a banner), they shrink
/// together down to `RailMinScale`; past that the rail opens a second column
/// inwards, filled from the top and passing the rows whose button points
/// inwards, so no side button ever lies over the level path, the card in its
/// place, the play button or a hint, and no caption gets too small to read.
class SideRail : public engine::Node {
public:
    SideRail(std::string name, bool left) : Node(std::move(name), RailLayout(left ? 0.f : 1.f, PathTop)), _left(left) {}

    void LateUpdate() override {
        _used.clear();
        for (int i = 0; i < ChildCount(); ++i)
            if (SlotInUse(GetChild(i))) _used.push_back(&GetChild(i));
        if (_used.empty()) return;
        const int used = static_cast<int>(_used.size());
        const float height = GetSize().y;
        const int rows = std::min(used, std::max(1, static_cast<int>(height / (RailSlotHeight * RailMinScale))));
        const float pitch = std::min(RailSlotHeight, height / static_cast<float>(rows));
        const float scale = pitch / RailSlotHeight;
        const float inwards = (_left ? 1.f : -1.f) * RailColumnWidth * scale;
        auto place = [&](engine::Node& slot, int column, int row) {
            const engine::Vec2 at{inwards * static_cast<float>(column), -pitch * static_cast<float>(row)};
            if (slot.GetPosition() != at) slot.SetPosition(at);
            if (slot.GetScale().y != scale) slot.SetScale(scale);
        };
        auto open = [&](int row) { return !SlotReachesInwards(*_used[static_cast<size_t>(row)]); };
        bool anyOpen = false;
        for (int row = 0; row < rows; ++row) {
            place(*_used[static_cast<size_t>(row)], 0, row);
            anyOpen = anyOpen || open(row);
        }
        int column = 1, row = 0;
        for (int i = rows; i < used; ++i) {
            while (anyOpen && !open(row)) row = (row + 1) % rows, column += row == 0 ? 1 : 0;
            place(*_used[static_cast<size_t>(i)], column, row);
            row = (row + 1) % rows, column += row == 0 ? 1 : 0;
        }
    }

private:
    bool _left;
    std::vector<engine::Node*> _used;
};
}  // namespace

HomeManager::HomeManager(std::string name)
    : engine::Node(std::move(name), engine::Fill()),
      _menuGO(Add<engine::Node>("HomeMenu", engine::Fill())),
      _levelProgressView(_menuGO.Add<LevelProgressView>("LevelPath", engine::Bottom(560, {1080, 220}))),
      _playButton(_menuGO.Add<HomePlayButton>("Play", engine::Bottom(330, {640, 170}))),
      _pathSlot(_menuGO.Add<engine::Node>("PathSlot", engine::Bottom(PathSlotBottom, {1080, PathSlotHeight}))),
      // Below the top bar, clear of the level path.
      _leftRail(_menuGO.Add<SideRail>("LeftRail", true)),
      _rightRail(_menuGO.Add<SideRail>("RightRail", false)) {}

const board::LevelTemplate* HomeManager::LookUp(int level) const {
    auto* hub = GameManager::Instance();
    return hub ? hub->MainLevelManager().GetLevelPrefab(level) : nullptr;
}

void HomeManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, false);
    auto* hub = GameManager::Instance();
    _level = hub ? hub->MainLevelManager().LevelNumber() : 1;
    auto lookup = [this](int level) { return LookUp(level); };

    // The path shows unless an entry stands in for it (see `SetLevelPathShown`).
    const bool wonMain = hub && hub->GetGameplayMode() == GameplayMode::Main &&
                         hub->PendingGameplayCompleteStatus() == LevelCompleteStatus::Win;
    const int entranceLevel = std::max(1, _level - 1);
    const bool needEntrance = wonMain && _level > 1;
    _levelProgressView.SetActive(true);
    _levelProgressView.SetEntranceData(needEntrance, needEntrance ? entranceLevel : _level);
    _levelProgressView.UpdateNodesView(needEntrance ? entranceLevel : _level, lookup);

    _playButton.SetLevelText(_level);
    const board::LevelTemplate* next = LookUp(_level);
    _playButton.UpdateDifficultyView(next && next->Difficulty == LevelDifficulty::Hard);
    _playButton.ClickCallback.Connect(*this, [this] {
        if (auto* h = GameManager::Instance()) h->TriggerButtonFeedback();
        RequestPlay();
    });

    if (hub) InitializeEntries(*hub);
    if (auto* l10n = hub ? &hub->L10NManager() : BaseL10NManager::GetActive())
        l10n->ActiveLanguageChangedCallback.Connect(*this, [this](SystemLanguage) { RefreshTexts(); });
}

void HomeManager::RefreshTexts() { _playButton.SetLevelText(_level); }

bool HomeManager::IsContentActive() const { return _menuGO.IsActiveSelf(); }

void HomeManager::SetContentActive(bool value) {
    ActivatingCallback.Emit(value);
    SetMenuGOsActive(&_menuGO, MenuExtraGOs, MenuDisabledGOs, value);
    if (value) _isFirstActive = false;
    for (auto& entry : _entries) entry->OnHomeActive(value);
}

engine::Node& HomeManager::AddRailSlot(engine::Node& rail, bool left) {
    // Slots stack downwards from the rail's top; a button slides inside its slot.
    const int index = static_cast<int>(rail.Children().size());
    const float x = left ? 0.f : 1.f;
    return rail.Add<engine::Node>(
        fmt::format("Slot{}", index),
        engine::Layout{{x, 1}, {x, 1}, {x, 1}, {0, -RailSlotHeight * index}, {0, RailSlotHeight}});
}

void HomeManager::InitializeEntries(GameManager& hub) {
    ScreenHost* host = Host.Get();
    if (!host) return;
    HomeEntryContext context{hub,
                             *host,
                             *this,
                             [this](HomeRail rail) -> engine::Node& {
                                 return rail == HomeRail::Left ? AddRailSlot(_leftRail, true)
                                                               : AddRailSlot(_rightRail, false);
                             },
                             _popupQueues,
                             _pathSlot,
                             [this](bool shown) { SetLevelPathShown(shown); },
                             RequestGoToGameplayCallback,
                             RequestShopCallback};
    for (auto& registration : HomeEntries::All())
        if (auto entry = registration.Make(context)) _entries.push_back(std::move(entry));
}

void HomeManager::SetLevelPathShown(bool shown) {
    _levelProgressView.SetActive(shown);
    // The rails end above what stands at the foot: the path, or the card in its slot.
    const float bottom = shown ? PathTop : PathSlotBottom + PathSlotHeight;
    _leftRail.SetLayout(RailLayout(0, bottom));
    _rightRail.SetLayout(RailLayout(1, bottom));
    // A path that does not show plays no entrance.
    if (!shown) _levelProgressView.SetEntranceData(false, _level);
}

void HomeManager::OnPopupQueuesFinished() {
    if (!_levelProgressView.IsNeedEntrance || _entrance.IsValid()) return;
    _entrance = engine::Sequence(*this).AppendInterval(0.6f).AppendCallback(
        [this] { _levelProgressView.AnimateNodeEntrance([this](int level) { return LookUp(level); }); });
}

}  // namespace game
