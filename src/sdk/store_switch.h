#pragma once
// How the local store answers purchases from now on (playtest
// `store ok|cancel|fail`). Until the switch is thrown the store asks the player
// on its test sheet; the local store reads it (sdk/local_store.cpp).
#include <string_view>

namespace sdk::store {

enum class Outcome {
    Ask,     ///< the store's own sheet asks the player (the default)
    Ok,      ///< every purchase goes through without asking
    Cancel,  ///< every purchase is cancelled by the "player"
    Fail,    ///< every purchase fails (payment declined)
};

Outcome GetOutcome();
void SetOutcome(Outcome outcome);
/// "ask", "ok", "cancel", "fail".
std::string_view OutcomeName(Outcome outcome);
bool ParseOutcome(std::string_view text, Outcome& out);

}  // namespace sdk::store
