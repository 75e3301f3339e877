#pragma once
// The dialog that asks which progress to keep when the cloud copy is ahead.
#include "engine/signal.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"
#include "services/cloud/cloud_save_client.h"

namespace game {

class DialogFrame;

/// Two columns, this device and the cloud, each with its main level ("Lv. 12")
/// and coins, and a button to pick it. A pick raises `PickedCallback` (true for
/// the cloud, false for the device); the dialog does not hide itself, the
/// handler of the choice does.
class CloudSyncConflictPopup : public Popup {
public:
    explicit CloudSyncConflictPopup(std::string name = "CloudSyncConflictPopup");

    void SetupView(const CloudSaveSummary& local, const CloudSaveSummary& cloud);
    void OnLocalPickButtonClicked();
    void OnCloudPickButtonClicked();

    engine::Signal<bool> PickedCallback;

    /// One side of the comparison.
    struct Column {
        ui::Label& levelText;
        ui::Label& coinText;
        ui::Button& pickButton;
    };
    Column& Local() { return _local; }
    Column& Cloud() { return _cloud; }

private:
    DialogFrame& _frame;
    Column _local;
    Column _cloud;
    L10NString _levelL10NFormat{"UI/general.level_number_short", "Lv. {0}"};
};

}  // namespace game
