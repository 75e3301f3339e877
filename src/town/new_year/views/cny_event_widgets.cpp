/*
 * Builds the event's loading doors, home button and dialogs, and hides decorations whose calendar
 * event is not running. The doors and the deactivator ask the same calendar question, which can
 * only be answered through the game hub. A press on the home button renews the choice of loading
 * view and hands it to SwitchContentUnderCover, which shows the view, switches the menu's content
 * and then starts hiding the view. The button does not own the content manager or the view holder,
 * and either may be null.
 */
#include "town/new_year/views/cny_event_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/home/home_entries.h"
#include "menu/shell/main_menu_content_manager.h"

namespace game {

bool IsCalendarEventActive(const std::string& calendarName) {
    auto* hub = GameManager::Instance();
    if (!hub) return false;
    const GameCalendarManager& calendars = hub->CalendarManager();
    // The calendar's existence is tested first, so IsEventActive is asked only about a calendar
    // that is there.
    return calendars.GetCalendarData(calendarName) != nullptr && calendars.IsEventActive(calendarName);
}

// ---- loading view ------------------------------------------------------------------

CNYLoadingView::CNYLoadingView(std::string name) : SlideDoorLoadingView(std::move(name)) {
    // A lantern hangs on each door, where they meet.
    for (engine::Node* door : {&LeftDoor(), &RightDoor()}) {
        // The left door's lantern is anchored to its right edge and the right door's to its left
        // edge, where the doors meet. The offset of 110 pulls each back onto its own door: half of
        // the 180 width is 90, which leaves 20 between lantern and edge.
        const bool left = door == &LeftDoor();
        door->Add<ui::Image>("Lantern", engine::Sprite::Emoji("\U0001F3EE"),
                             engine::Layout{{left ? 1.f : 0.f, 0.5f},
                                            {left ? 1.f : 0.f, 0.5f},
                                            {0.5f, 0.5f},
                                            {left ? -110.f : 110.f, 0},
                                            {180, 180}})
            .SetRaycastTarget(false);
    }
}

bool CNYLoadingView::IsViewActive() const { return IsCalendarEventActive(EventCalendarName); }

// ---- calendar decorations -------------------------------------------------------------

CalendarGODeactivator::CalendarGODeactivator(std::string calendarName)
    : Node("CalendarGODeactivator", engine::Fill()), _calendarName(std::move(calendarName)) {
    // The node fills its parent, so it must not take the touches meant for the decoration.
    SetTouchable(false);
}

void CalendarGODeactivator::OnEnable() {
    // Cleared so that each enabling asks the calendar again. With a ready hub the answer falls
    // within this call; otherwise LateUpdate repeats the attempt until it does.
    _checked = false;
    TryCheck();
}

void CalendarGODeactivator::LateUpdate() {
    if (!_checked) TryCheck();
}

void CalendarGODeactivator::TryCheck() {
    auto* hub = GameManager::Instance();
    if (!hub || !hub->IsReady()) return;
    // Set only once the hub is ready. Before that, IsCalendarEventActive may answer false merely
    // because there is no hub yet, and a decoration whose event is on would be hidden for good.
    _checked = true;
    // It is the parent that is switched off, and this node goes dark with it. Nothing here brings
    // the decoration back, so a new check needs someone else to enable it again.
    if (!IsCalendarEventActive(_calendarName))
        if (engine::Node* decoration = GetParent()) decoration->SetActive(false);
}

// ---- home button ---------------------------------------------------------------------

CNYTownButton::CNYTownButton(MainMenuContentManager* contents, FullLoadingViewHolder* holder)
    : SideButton("CNYTownButton", HomeRail::Left, 0, true),
      _contentManager(contents),
      _loadingViewHolder(holder),
      _button(Add<ui::Button>("CNYTownOpenButton", theme::IconButton, engine::Top(0, {180, 180}))) {
    _button.SetStyle(theme::Ringed(theme::IconButton, theme::NewYearRed, theme::NewYearRedTop, theme::NewYearRedLip,
                                   theme::NewYearGold));
    _button.GetFace()
        .Add<ui::Image>("Lantern", engine::Sprite::Emoji("\U0001F3EE"), engine::Fill(26))
        .SetRaycastTarget(false);
    auto& plate = Add<ui::Image>("NamePlate", theme::Flat(theme::NewYearNight.WithAlpha(0.9f), 28),
                                 engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {20, 16}, {190, 56}});
    plate.SetTouchable(false);
    engine::TextStyle caption = theme::Sized(theme::Number, theme::TextSmall);
    caption.wrap = false;
    plate.Add<ui::Label>("Name", caption, engine::Fill(8, 0, 8, 0),
                         L10NString("UI/cny_town.button", "Lanterns").LocalizedValue());
    _button.Clicked.Connect(*this, [this] { OnButtonClicked(); });
}

engine::Tween SwitchContentUnderCover(engine::Node& owner, FullLoadingView* cover, MainMenuContentManager* contents,
                                      MainMenuContentType to) {
    // The sequence runs on after this call returns, and the view may be destroyed in the meantime.
    // The Ref then yields null and the hiding step is skipped, where a plain pointer would dangle.
    engine::Ref<FullLoadingView> view(cover);
    auto seq = engine::Sequence(owner);
    if (cover) seq.Append(cover->AnimateShow());
    // Appended after the show tween, so the content changes only once the cover is closed. Without
    // a cover this is the first step. `contents` is captured as a plain pointer and has to live
    // until the step runs.
    seq.AppendCallback([contents, to] {
        if (contents) contents->SetActiveContent(to);
    });
    // Comes after the switch, so the cover opens on the new content. The hide is started but not
    // made part of the sequence, which therefore ends when the hiding begins and not when it is
    // done.
    seq.AppendCallback([view] {
        if (FullLoadingView* v = view.Get()) v->AnimateHide();
    });
    return seq;
}

void CNYTownButton::OnButtonClicked() {
    // A press during a running switch is ignored; otherwise a second sequence would work on the
    // same cover and content while the first still plays.
    if (_openTween.IsPlaying()) return;
    FullLoadingView* view = nullptr;
    if (_loadingViewHolder) {
        // The choice is renewed before the view is fetched, so the press uses the holder's present
        // choice and not one made earlier. Without a holder the view stays null and the switch
        // happens uncovered.
        _loadingViewHolder->RechooseView();
        view = _loadingViewHolder->GetView();
    }
    _openTween = SwitchContentUnderCover(*this, view, _contentManager, MainMenuContentType::CNYTown);
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}

// ---- explanation ---------------------------------------------------------------------

AnimTutorialPopup::AnimTutorialPopup()
    : Popup("AnimTutorialPopup"),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 1180}),
                              L10NString("UI/cny_tutorial.title", "Lantern Festival").LocalizedValue())),
      _okButton(_frame.Content().Add<ui::Button>("CNYTutorialOk", theme::GoldButton, engine::Bottom(50, {520, 140}),
                                                 L10NString("UI/cny_tutorial.ok", "Let's build!").LocalizedValue())) {
    SetContentPanel(_frame);
    _frame.SetTone(DialogFrame::Tone::Alert);
    struct Step {
        const char* glyph;
        L10NString text;
    };
    const Step steps[] = {
        {"\U0001F9C8", {"UI/cny_tutorial.ingots", "Solve levels during the festival: some cards hide gold ingots."}},
        {"\U0001F476", {"UI/cny_tutorial.births", "Spend ingots to welcome new townspeople."}},
        {"\U0001F3EE", {"UI/cny_tutorial.build", "Fill a lot's places and it is built at once, free."}},
        {"\U0001F9E7", {"UI/cny_tutorial.chests", "Open the gifts along the bar as the town grows."}},
    };
    // Rows lie 190 apart, so the icons start at 30, 220, 410 and 600. Each text starts 10 higher
    // because its box is 150 tall against the icon's 130, which puts both on one centre line: 95
    // in the first row.
    float top = 30;
    for (const Step& s : steps) {
        _frame.Content()
            .Add<ui::Image>("Icon", engine::Sprite::Emoji(s.glyph), engine::TopLeft({50, top}, {130, 130}))
            .SetRaycastTarget(false);
        _frame.Content().Add<ui::Label>("Text", theme::Body, engine::TopLeft({200, top - 10}, {600, 150}),
                                        s.text.LocalizedValue());
        top += 190;
    }
    // The frame may come without a close button, hence the test; when it has one, it closes the
    // dialog just as the OK button does.
    if (ui::Button* close = _frame.GetCloseButton()) close->Clicked.Connect(*this, [this] { AnimateHide(); });
    _okButton.Clicked.Connect(*this, [this] { AnimateHide(); });
}

// The base constructor has already run when this body starts, so the hammer dialog stands complete
// and only its name, texts and picture are replaced.
NotEnoughIngotPopup::NotEnoughIngotPopup() {
    SetName("NotEnoughIngotPopup");
    SetCurrency(L10NString("UI/cny_town.ingot_title", "Not enough ingots").LocalizedValue(),
                L10NString("UI/cny_town.ingot_text", "Win levels during the festival to earn ingots.").LocalizedValue(),
                RewardCollect::CurrencySprite(GameItemType::Ingot));
}

}  // namespace game
