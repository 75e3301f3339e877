// The cloud sync of the settings: push the progress to the cloud store and,
// when the cloud holds a further-advanced copy, let the player choose.
#include "engine/app.h"
#include "engine/prefs.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "menu/shell/main_menu_manager.h"
#include "services/cloud/cloud_sync_conflict_popup.h"
#include "services/cloud/game_cloud_save_manager.h"

namespace game {

namespace {
const L10NString TitleSuccess{"UI/cloud_save.title_success", "Sync Success"};
const L10NString DescSuccess{"UI/cloud_save.desc_success", "Your progress has been synced!"};
const L10NString ConflictSuccess{"UI/cloud_save.conflict_success", "Sync complete! Please relaunch the game"};
const L10NString DescFailed{"UI/cloud_save.desc_failed", "Something went wrong, please try again"};
// Seconds between a push and the step after it.
constexpr float RetryWait = 1.5f;
}  // namespace

void MainMenuManager::DoCloudSync() {
    // Both routines use the hub without a null check and share `_syncing`, so this guard is their
    // precondition: a second press during a sync is dropped.
    if (_syncing || !GameManager::Instance()) return;
    engine::Start(*this, CloudSyncRoutine());
}

void MainMenuManager::OnCloudSyncConflictPicked(bool cloud) {
    if (_syncing || !GameManager::Instance()) return;
    engine::Start(*this, ConflictRoutine(cloud));
}

void MainMenuManager::ShowSyncFailPopup() {
    // The template goes first, so that the description set next replaces the template's own.
    _tipPopup.SetupWithTemplate(TipTemplateType::PurchaseFail);
    _tipPopup.SetDesc(DescFailed.LocalizedValue());
    _tipPopup.AnimateShow();
}

void MainMenuManager::ShowSyncSuccess(const std::string& text) {
    _tipPopup.SetTitle(TitleSuccess.LocalizedValue());
    _tipPopup.SetDesc(text);
    _tipPopup.AnimateShow();
}

// Pushes, waits, compares the two summaries, then either opens the conflict popup or saves and
// pushes again. The first wait runs even after a successful push; if that push failed and its
// retry succeeds, the comparison comes after 1.5 + 1.5 = 3 s. Every exit has to clear `_syncing`,
// or later syncs would be refused.
engine::Routine MainMenuManager::CloudSyncRoutine() {
    _syncing = true;
    auto& cloud = GameManager::Instance()->CloudSaveManager();
    _waitView.AnimateShow();
    bool synced = cloud.ForceSync();
    co_await engine::Seconds(RetryWait);
    if (!synced) {
        if (!cloud.ForceSync()) {
            _waitView.AnimateHide();
            ShowSyncFailPopup();
            _syncing = false;
            co_return;
        }
        co_await engine::Seconds(RetryWait);
    }
    _waitView.AnimateHide();
    const CloudSaveSummary server = cloud.GetServerCloudSaveSummary();
    const CloudSaveSummary local = cloud.GetLocalCloudSaveSummary();
    // Only a server copy that is strictly greater asks the player; otherwise the local progress is
    // pushed.
    if (server.IsGreater(local)) {
        _conflictPopup.SetupView(local, server);
        _conflictPopup.AnimateShow();
        // Cleared while the popup is still open, because `OnCloudSyncConflictPicked` ignores a
        // choice made during a sync.
        _syncing = false;
        co_return;
    }
    cloud.SaveAll();
    if (cloud.ForceSync()) {
        ShowSyncSuccess(DescSuccess.LocalizedValue());
    } else {
        // The wait view is already hidden here, so this last retry runs without it.
        co_await engine::Seconds(RetryWait);
        if (cloud.ForceSync())
            ShowSyncSuccess(DescSuccess.LocalizedValue());
        else
            ShowSyncFailPopup();
    }
    _syncing = false;
}

// Taking the cloud copy loads it and flushes the prefs; keeping the local one saves and pushes it,
// with one retry after 1.5 s. If both pushes fail, the routine reports it and ends without
// quitting.
engine::Routine MainMenuManager::ConflictRoutine(bool pickedCloud) {
    _syncing = true;
    auto& cloud = GameManager::Instance()->CloudSaveManager();
    if (pickedCloud) {
        cloud.LoadAll();
        engine::prefs::Flush();
    } else {
        cloud.SaveAll();
        if (!cloud.ForceSync()) {
            _waitView.AnimateShow();
            co_await engine::Seconds(RetryWait);
            _waitView.AnimateHide();
            if (!cloud.ForceSync()) {
                engine::Tween hide = _conflictPopup.AnimateHide();
                co_await engine::TweenDone(hide);
                ShowSyncFailPopup();
                _syncing = false;
                co_return;
            }
        }
    }
    // The next start must run on the chosen copy: dismissing the message quits.
    _tipPopup.SetTitle(TitleSuccess.LocalizedValue());
    _tipPopup.SetDesc(ConflictSuccess.LocalizedValue());
    // The message waits until the conflict popup has finished hiding, so the two do not overlap.
    engine::Tween hide = _conflictPopup.AnimateHide();
    co_await engine::TweenDone(hide);
    _tipPopup.AnimateShow([] { engine::app::Get().Quit(); });
    _syncing = false;
}

}  // namespace game
