/*
 * Shows the debug options as a popup with two kinds of page: a list of categories, and one row for
 * each option of the category picked. Both are built in the same column, so a page change first
 * drops the row records and the old nodes. A control's event goes through ApplyOption, which
 * applies the value, puts the outcome in the status line and reads the rows back through Refresh.
 * The rows and handlers keep pointers to the options, which must therefore stay in place while a
 * page is up.
 */
#include "devtools/debug_panel.h"

#include <fmt/format.h>

#include <cctype>

#include "devtools/debug_options.h"
#include "engine/log.h"
#include "engine/log_mark.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

constexpr float RowHeight = 124, ControlWidth = 330;
constexpr const char* PanelTitle = "Debug Options";

// Wrapping is off and automatic sizing on, so a long option name shrinks, down to TextMin, rather
// than taking a second line in a row of fixed height.
engine::TextStyle NameStyle() {
    engine::TextStyle style = theme::Sized(theme::Body, 34);
    style.color = theme::Ink;
    style.align = engine::HAlign::Left;
    style.wrap = false;
    style.autoSize = true;
    style.minSize = theme::TextMin;
    style.literal = true;
    return style;
}

engine::TextStyle StatusStyle() {
    engine::TextStyle style = theme::Caption;
    style.align = engine::HAlign::Left;
    style.literal = true;
    style.autoSize = true;
    style.minSize = theme::TextMin;
    return style;
}

}  // namespace

// The members are built from one another: the back button, status and list sit in the frame's
// content, and the column in the list's. C++ initialises members in the order the class declares
// them, so the declarations must keep the frame first and the list before the column.
DebugPanel::DebugPanel(DebugOptions& options)
    : Popup("DebugPanel"),
      _options(options),
      _frame(Add<DialogFrame>("DebugFrame", engine::Center({0, -20}, {1010, 1700}), PanelTitle)),
      _back(_frame.Content().Add<ui::Button>("DebugBack", theme::IconButton, engine::TopLeft({0, 0}, {260, 110}),
                                             "Back")),
      _status(_frame.Content().Add<ui::Label>("DebugStatus", StatusStyle(), engine::TopLeft({280, 0}, {650, 110}))),
      _list(_frame.Content().Add<ui::ScrollView>("DebugList", engine::Fill(0, 130, 0, 0))),
      _column(_list.Content().Add<ui::LayoutGroup>("DebugColumn", ui::LayoutGroup::Kind::Column,
                                                   engine::TopStrip(0, RowHeight), 16)) {
    SetContentPanel(_frame);
    _list.SetFitContent(true);
    _column.SetFitToContent(false, true);
    _column.SetStretchCross(true);
    _column.SetAlignment({0.5f, 0});
    _back.Clicked.Connect(*this, [this] { ShowCategories(); });
    _frame.GetCloseButton()->Clicked.Connect(*this, [this] { AnimateHide(); });
    // Comes last because it fills the column and sets the title, back button and status line, all
    // of which must exist by then.
    ShowCategories();
}

void DebugPanel::ClearList() {
    // The records point at controls of the rows about to go, so they are dropped first and Refresh
    // cannot reach a destroyed control.
    _rows.clear();
    for (const auto& child : _column.Children()) child->Destroy();
    // Destroyed nodes leave at the end of the frame; until then they must not show.
    for (const auto& child : _column.Children()) child->SetActive(false);
}

void DebugPanel::ScrollToTop() {
    // The new page is laid out now, so its top is where the list starts.
    _column.Rebuild();
    _list.LateUpdate();  // the list's length follows the new page at once
    // Movement left over from the previous page would otherwise carry the new one away from its
    // top.
    _list.StopMovement();
    _list.SetNormalizedPosition(0);
}

void DebugPanel::ShowCategories() {
    ClearList();
    _category.clear();
    _frame.SetTitle(PanelTitle);
    _back.SetActive(false);
    for (const std::string& category : _options.Categories()) AddCategoryButton(category);
    ScrollToTop();
    SetStatus("Pick a category");
}

bool DebugPanel::ShowCategory(const std::string& category) {
    const auto options = _options.InCategory(category);
    // Tested before anything is cleared, so a name without options returns false and leaves the
    // shown page as it was.
    if (options.empty()) return false;
    ClearList();
    _category = category;
    _frame.SetTitle(category);
    _back.SetActive(true);
    for (const DebugOption* option : options) AddOptionRow(*option);
    ScrollToTop();
    SetStatus(category);
    // The rows are built without values; this fills them in once they all exist.
    Refresh();
    return true;
}

void DebugPanel::AddCategoryButton(const std::string& category) {
    // Named by its letters and digits ("DailyRewardCategory"), so a script can name it.
    std::string name;
    // "Town (ONLY WORKS IN MENU)" becomes "TownONLYWORKSINMENU" before the suffix is added. The
    // cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char c : category)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    auto& button = _column.Add<ui::Button>(name + "Category", theme::BlueButton,
                                           engine::TopLeft({0, 0}, {900, RowHeight}), category);
    // The name is captured by copy, since the handler outlives this call. ShowCategory then works
    // on that copy while the buttons are being cleared, which holds because destroyed nodes stay
    // until the end of the frame.
    button.Clicked.Connect(*this, [this, category] { ShowCategory(category); });
}

void DebugPanel::AddOptionRow(const DebugOption& option) {
    auto& row = _column.Add<engine::Node>(option.Name + "Row", engine::TopLeft({0, 0}, {900, RowHeight}));
    // The right inset of 330 + 30 keeps the name 30 clear of the control: a row 900 wide leaves
    // 900 - 10 - 360 = 530 for the text.
    row.Add<ui::Label>("Name", NameStyle(), engine::Fill(10, 0, ControlWidth + 30, 0), option.Name);
    const engine::Layout control = engine::Right(0, {ControlWidth, RowHeight - 14});
    // At most one of the control pointers is set below, and for an action none is, so Refresh has
    // to test each before use.
    Row entry{&option};
    const DebugOption* o = &option;
    switch (option.Kind) {
        case DebugOptionKind::Action: {
            auto& run = row.Add<ui::Button>(option.Name + "Run", theme::GoldButton, control, "Run");
            run.Clicked.Connect(*this, [this, o] { ApplyOption(*o, {}); });
            break;
        }
        case DebugOptionKind::Toggle: {
            entry.toggle = &row.Add<ui::Toggle>(option.Name + "Switch", engine::Right(40, {180, 96}));
            entry.toggle->Changed.Connect(*this, [this, o](bool on) { ApplyOption(*o, on ? "true" : "false"); });
            break;
        }
        case DebugOptionKind::Int:
        case DebugOptionKind::Float:
        case DebugOptionKind::Text: {
            engine::TextStyle style = theme::Sized(theme::Body, 36);
            style.color = theme::Ink;
            entry.field = &row.Add<ui::TextField>(option.Name + "Value", control, style);
            // Numbers get 14 characters, enough for the longest 32-bit integer, -2147483648, which
            // takes 11.
            entry.field->SetMaxLength(option.Kind == DebugOptionKind::Text ? 40 : 14);
            ui::TextField* field = entry.field;
            entry.field->Submitted.Connect(*this,
                                           [this, o, field](const std::string&) { ApplyOption(*o, field->GetText()); });
            break;
        }
        case DebugOptionKind::Choice: {
            entry.choice = &row.Add<ui::Button>(option.Name + "Choice", theme::GreenButton, control);
            // A tap steps to the next member, after the last back to the first.
            entry.choice->Clicked.Connect(*this, [this, o] {
                // Read at the tap and not remembered, so the step starts from the true value even
                // if something else changed it.
                const std::string current = DebugOptions::ReadValue(*o);
                // A current value that is not among the choices leaves this at 0 and so leads to
                // the first one. With three choices, index 2 gives (2 + 1) % 3 = 0. The list must
                // hold at least one choice.
                size_t next = 0;
                for (size_t i = 0; i < o->Choices.size(); ++i)
                    if (o->Choices[i] == current) next = (i + 1) % o->Choices.size();
                ApplyOption(*o, o->Choices[next]);
            });
            break;
        }
    }
    _rows.push_back(entry);
}

void DebugPanel::ApplyOption(const DebugOption& option, const std::string& value) {
    // The marks enclose Apply alone, so an error logged earlier is not blamed on this option.
    // Serials are compared, not texts, so the same message logged twice in a row still counts as
    // new.
    const engine::log::ErrorMark before = engine::log::LastError();
    const std::string error = DebugOptions::Apply(option, value);
    const engine::log::ErrorMark after = engine::log::LastError();
    if (!error.empty()) {
        engine::log::Error("Debug option: " + error);
        SetStatus(error);
    } else if (after.serial != before.serial) {
        // An option that cannot act where it is (a level-play option in the
        // menu, a view that is not shown) logs why; that is what the tester sees.
        SetStatus(after.line);
    } else if (option.Kind == DebugOptionKind::Action) {
        SetStatus(option.Name + " done");
    } else {
        // Shows the value read back from the option, not the text entered, so an adjusted value
        // appears as it was really stored.
        SetStatus(fmt::format("{} = {}", option.Name, DebugOptions::ReadValue(option)));
    }
    // Needed after a failure too: a rejected entry is replaced by the value still held. Other rows
    // are read again as well, since one option may change what another shows.
    Refresh();
}

void DebugPanel::Refresh() {
    for (Row& row : _rows) {
        const std::string value = DebugOptions::ReadValue(*row.option);
        if (row.field) row.field->SetText(value);
        if (row.toggle) row.toggle->SetOn(value == "true");
        if (row.choice) row.choice->SetText(value.empty() ? "-" : value);
    }
}

void DebugPanel::SetStatus(std::string text) { _status.SetText(std::move(text)); }

}  // namespace game
