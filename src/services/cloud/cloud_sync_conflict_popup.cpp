/*
 * Builds a dialog with two matching columns, one for the progress on the device and one for the
 * cloud copy, and turns a press on either button into one signal. The constructor lays everything
 * out with the level and coin labels still empty; SetupView then fills them from two summaries.
 * Nothing is saved or loaded here, so the listener of PickedCallback has to act on the choice.
 */
#include "services/cloud/cloud_sync_conflict_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

const L10NString Title{"UI/cloud_save.conflict_title", "Which progress?"};
const L10NString Desc{"UI/cloud_save.conflict_desc", "Your cloud save differs from this device.\nKeep one of them."};
const L10NString DeviceCaption{"UI/cloud_save.this_device", "This device"};
const L10NString CloudCaption{"UI/cloud_save.cloud", "Cloud"};
const L10NString KeepDevice{"UI/cloud_save.keep_device", "Keep"};
const L10NString TakeCloud{"UI/cloud_save.take_cloud", "Use cloud"};

constexpr engine::Vec2 ColumnSize{340, 440};

// Adds one column to the frame's content and returns only the parts that are needed later: the two
// labels to fill and the button to connect. The references own nothing, so a Column is usable only
// while those nodes exist.
CloudSyncConflictPopup::Column MakeColumn(DialogFrame& frame, const char* name, float x, const L10NString& caption,
                                          const ui::ButtonStyle& style, const L10NString& pick) {
    engine::Layout layout = engine::Bottom(20, ColumnSize);
    // The offsets -190 and 190 put the two columns 380 apart, which leaves a gap of 40 between
    // columns 340 wide.
    layout.position.x += x;
    auto& column = frame.Content().Add<engine::Node>(name, layout);
    column.Add<ui::Image>("Back", theme::Panel, engine::Fill(0, 0, 0, 150)).SetColor(theme::CreamShade);
    column.Add<ui::Label>("Caption", theme::Caption, engine::Top(20, {300, 60}), caption.LocalizedValue());
    return {column.Add<ui::Label>("Level", theme::Body, engine::Top(90, {300, 70})),
            column.Add<ui::Label>("Coins", theme::Body, engine::Top(170, {300, 70})),
            column.Add<ui::Button>("Pick", style, engine::Bottom(0, {320, 130}), pick.LocalizedValue())};
}

}  // namespace

// _frame must stay declared before the columns in the class, since both are built inside it.
CloudSyncConflictPopup::CloudSyncConflictPopup(std::string name)
    : Popup(std::move(name)),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {860, 920}), Title.LocalizedValue(), false)),
      _local(MakeColumn(_frame, "Local", -190, DeviceCaption, theme::BlueButton, KeepDevice)),
      _cloud(MakeColumn(_frame, "Cloud", 190, CloudCaption, theme::GoldButton, TakeCloud)) {
    _frame.Content().Add<ui::Label>("Desc", theme::Body, engine::Top(10, {760, 190}), Desc.LocalizedValue());
    SetContentPanel(_frame);
    _local.pickButton.Clicked.Connect(*this, [this] { OnLocalPickButtonClicked(); });
    _cloud.pickButton.Clicked.Connect(*this, [this] { OnCloudPickButtonClicked(); });
}

void CloudSyncConflictPopup::SetupView(const CloudSaveSummary& local, const CloudSaveSummary& cloud) {
    std::string format = _levelL10NFormat.LocalizedValue();
    _local.levelText.SetText(StringExtension::FormatArgs(format, local.Level));
    _local.coinText.SetText(IntExtension::FormatNumber(local.Coin));
    _cloud.levelText.SetText(StringExtension::FormatArgs(format, cloud.Level));
    _cloud.coinText.SetText(IntExtension::FormatNumber(cloud.Coin));
}

void CloudSyncConflictPopup::OnLocalPickButtonClicked() { PickedCallback.Emit(false); }

void CloudSyncConflictPopup::OnCloudPickButtonClicked() { PickedCallback.Emit(true); }

}  // namespace game
