#pragma once
// The advert SDK's consent side: whether its configuration places the player
// under the GDPR consent flow, and its consent dialog for an existing user.
// The local build shows no dialog of its own; it answers as a device would,
// on a later frame, and may be told how the dialog ends.
#include <functional>
#include <optional>
#include <string>

namespace sdk::consent {

/// What a failed consent dialog reports.
struct Error {
    int code = 0;
    std::string message;
};
using Completion = std::function<void(const std::optional<Error>& error)>;

/// Whether the consent configuration puts the player under the GDPR flow
/// (false until set: the local build has no region of its own).
bool IsGdprApplicable();
void SetGdprApplicable(bool applicable);

/// Shows the consent dialog for a player who has been asked before. `done` is
/// called exactly once, never inside this call, with the dialog's error or
/// none. Callers must not assume it comes on the main thread.
void ShowConsentDialog(Completion done);

/// How the next dialogs end (local build): none for success, else that error.
void SetDialogResult(std::optional<Error> error);

}  // namespace sdk::consent
