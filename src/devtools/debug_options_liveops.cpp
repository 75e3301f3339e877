// The debug options of the live-ops back end, the cloud save, the combo's
// testing variant and the adverts.
#include <fmt/format.h>

#include "devtools/debug_options.h"
#include "devtools/debug_options_internal.h"
#include "liveops/debug_service.h"
#include "liveops/live_ops_system.h"
#include "liveops/no_ads_service.h"
#include "sdk/ad_mediation.h"
#include "services/ads/advert_managers.h"
#include "services/balancy_manager.h"
#include "services/cloud/cloud_save_client.h"
#include "services/cloud/game_cloud_save_manager.h"

namespace game {

namespace {

/// The live-ops debug service, or null (logged) before the registry has it.
DebugService* Debug() {
    // IsInitialized is asked first so that Find is reached only once the registry is up. Callers
    // test the returned pointer again, so a missing service costs one logged line and the rest of
    // the option is skipped.
    auto* service = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<DebugService>() : nullptr;
    if (!service) engine::log::Error("Debug option: the live-ops debug service is not there");
    return service;
}

// The testing variant lives in the live-ops profile: without one it is not written.
void SetTestingVariant(const std::string& variant) {
    WithHub([&](GameManager& hub) {
        // The return leaves only this lambda, which holds all the work, so the stored variant
        // stays as it was. The logged line also reaches the tester: DebugPanel::ApplyOption
        // compares the last error before and after an option runs.
        if (!hub.GetBalancyManager().IsProfileReady()) {
            engine::log::Error("Debug option: no live-ops profile to set the testing variant in");
            return;
        }
        hub.GetBalancyManager().SetTestingVariant(variant);
    });
}

// 99 days, 99 hours, 99 minutes and 99 seconds.
constexpr double GrantNoAdsSeconds = 99.0 * 86400 + 99.0 * 3600 + 99.0 * 60 + 99;

// The lambdas capture nothing and look up the hub or the debug service anew at each use, so no
// pointer is kept from the time the options were added.
void AddBalancy(DebugOptions& o) {
    const std::string c = "Balancy";
    o.Action(c, "Reset", [] {
        if (GameManager* hub = GameManager::Instance()) hub->GetBalancyManager().ResetProfile();
    });
    o.Float(
        c, "CheatHourOffset",
        [] {
            // Repeats the look-up of Debug() without its error line. The panel reads values back
            // on each refresh, and a getter that logged would add an error each time the service
            // is absent.
            auto* s = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<DebugService>() : nullptr;
            return s ? s->CheatHoursOffset() : 0.f;
        },
        [](float hours) {
            if (DebugService* s = Debug()) s->SetCheatHoursOffset(hours);
        });
    o.Action(c, "LogUserID", [] {
        if (DebugService* s = Debug()) engine::log::Info("BALANCY USER ID: " + s->GetUserID());
    });
    o.Action(c, "LogActiveExperiment", [] {
        if (DebugService* s = Debug()) engine::log::Info("BALANCY ACTIVE EXPERIMENTS: " + s->GetActiveExperiments());
    });
    o.Action(c, "LogActiveTestingVariant", [] {
        WithHub([](GameManager& hub) {
            engine::log::Info("BALANCY ACTIVE TESTING VARIANT: " + hub.GetBalancyManager().GetTestingVariant());
        });
    });
    o.Text(
        c, "TestingVariant",
        [] {
            // ReadHub takes its return type from the fallback, so it must be a std::string: a bare
            // "-" would make the result a const char*, to which the variant's string cannot be
            // cast.
            return ReadHub([](GameManager& hub) { return hub.GetBalancyManager().GetTestingVariant(); },
                           std::string("-"));
        },
        [](const std::string& v) { SetTestingVariant(v); });
    o.Action(c, "ResetTestingVariant", [] {
        // The variant is written before the request goes out, so a listener that rebuilds the
        // panel reads the new value. The request is sent even when SetTestingVariant has only
        // logged an error.
        SetTestingVariant("");
        if (DebugOptions* options = DebugOptions::Current()) options->ReopenPanelRequested.Emit();
    });
    // The first argument repeats the name an option was given above, so renaming an option means
    // changing it here too.
    o.SetMember("LogUserID", "LogBalancyUserID");
    o.SetMember("LogActiveExperiment", "LogBalancyActiveExperiment");
    o.SetMember("LogActiveTestingVariant", "LogBalancyActiveTestingVariant");
    o.SetMember("TestingVariant", "SetVariant");
    o.SetMember("ResetTestingVariant", "ResetBalancyTestingVariant");
}

void AddCloudSave(DebugOptions& o) {
    const std::string c = "CloudSave";
    o.Action(c, "IsICloudAvailable", [] {
        WithHub([](GameManager& hub) {
            engine::log::Info(
                fmt::format("ICloud Available: {}", hub.CloudSaveManager().IsICloudAvailable() ? "True" : "False"));
        });
    });
    o.Action(c, "LogAllCSLocal", [] { WithHub([](GameManager& hub) { hub.CloudSaveManager().LogAllLocal(); }); });
    o.Action(c, "LogAllCSServer", [] { WithHub([](GameManager& hub) { hub.CloudSaveManager().LogAllServer(); }); });
    o.Action(c, "ResetAllCSServer", [] {
        WithHub([](GameManager& hub) {
            // Keys and values are paired by position, so the second vector is sized from the
            // first: three clients give three keys and three default-made strings, sent in one
            // batch. Without clients both are empty.
            std::vector<std::string> keys;
            for (ICloudSaveClient* client : hub.CloudSaveManager().Clients()) keys.push_back(client->CloudClientkey());
            hub.CloudSaveManager().BatchSetCloudStrings(keys, std::vector<std::string>(keys.size()));
        });
    });
    o.Action(c, "SynchronizeICloudServer",
             [] { WithHub([](GameManager& hub) { hub.CloudSaveManager().ForceSync(); }); });
    o.Action(c, "CloudSaveAll", [] { WithHub([](GameManager& hub) { hub.CloudSaveManager().SaveAll(); }); });
    o.Action(c, "CloudLoadAll", [] { WithHub([](GameManager& hub) { hub.CloudSaveManager().LoadAll(); }); });
}

void AddCombo(DebugOptions& o) {
    const std::string c = "Combo (Relaunch Required)";
    // Each action writes a fixed variant rather than switching between two states: pressing it
    // twice leaves the same variant, and pressing the other one replaces it. Both write the value
    // that the TestingVariant option shows.
    o.Action(c, "ToggleComboWithTimer", [] { SetTestingVariant("combo_timer"); });
    o.Action(c, "ToggleComboWithNoTimer", [] { SetTestingVariant("streak"); });
}

void AddAdverts(DebugOptions& o) {
    const std::string c = "MAX";
    o.Float(
        c, "IntAdsCooldown",
        [] { return ReadHub([](GameManager& hub) { return hub.GetIntAdManager().CooldownInterval(); }, 0.f); },
        [](float seconds) { WithHub([&](GameManager& hub) { hub.GetIntAdManager().SetCooldownInterval(seconds); }); });
    // Goes to the ad SDK directly, so it does not depend on the hub.
    o.Action(
        c, "ShowMAXMediationDebugger", [] { sdk::AdMediation::Get().ShowMediationDebugger(); }, 100);
    o.Action(c, "GrantNoAds", [] {
        WithHub([](GameManager& hub) {
            NoAdsService* noAds = hub.GetNoAdsService();
            // The duration is increased only when the service pointer is set; a false result
            // counts as the same failure and logs the same line. The amount is 8,553,600 + 356,400
            // + 5,940 + 99 = 8,916,039 seconds.
            if (!noAds || !noAds->IncreaseNoAdsDuration(GrantNoAdsSeconds))
                engine::log::Error("GrantNoAds: the no-ads service is not initialised");
        });
    });
}

}  // namespace

// The helpers above are local to this source, so a new category has to be called from here to be
// added.
void AddLiveOpsDebugOptions(DebugOptions& options) {
    AddBalancy(options);
    AddCloudSave(options);
    AddCombo(options);
    AddAdverts(options);
}

}  // namespace game
