#pragma once
// How the local store answers purchases from now on (playtest
// `store ok|cancel|fail`). The local store reads it; the switch is here so that
// the driver and every store share one.
#include <string_view>

namespace sdk::store {

enum class Outcome { Ok, Cancel, Fail };

Outcome GetOutcome();
void SetOutcome(Outcome outcome);
/// "ok", "cancel", "fail".
const char* OutcomeName(Outcome outcome);
bool ParseOutcome(std::string_view text, Outcome& out);

}  // namespace sdk::store
