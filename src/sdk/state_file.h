#pragma once
// The local services' own files in the data folder (the live-ops back end's
// player state, the store's ledger): one JSON object each, read and saved the
// same way.
#include <string>

#include "engine/json.h"

namespace sdk {

/// Reads `path` into `out`. False when the file is absent or cannot be read,
/// and when it is not a JSON object: such a file is set aside (never
/// overwritten) and logged as "<owner>: <path> is unreadable; set aside as ...".
bool ReadStateFile(const std::string& path, const char* owner, engine::Json& out);
/// Saves through the engine's one atomic save; a failure is logged as
/// "<owner>: <what> could not be saved" and the old file survives.
bool SaveStateFile(const std::string& path, const char* owner, const std::string& what, const engine::Json& root);

}  // namespace sdk
