#include "sdk/ad_consent.h"

#include "engine/app.h"
#include "engine/log.h"

namespace sdk::consent {

namespace {
bool g_gdpr = false;
std::optional<Error> g_result;

void Reset() {
    g_gdpr = false;
    g_result.reset();
}
const engine::app::ResetHook resetHook(&Reset);
}  // namespace

bool IsGdprApplicable() { return g_gdpr; }
void SetGdprApplicable(bool applicable) { g_gdpr = applicable; }

void ShowConsentDialog(Completion done) {
    engine::log::Info("Consent: dialog for an existing user");
    // Answered at the end of the frame, as the device's dialog answers later.
    engine::app::Post([done = std::move(done), result = g_result] {
        if (done) done(result);
    });
}

void SetDialogResult(std::optional<Error> error) { g_result = std::move(error); }

}  // namespace sdk::consent
