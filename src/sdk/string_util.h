#pragma once
// The one snake-case rule of the program: analytics names, shop sources,
// gameplay modes, item kinds and text keys all go through it.
#include <string>
#include <string_view>

namespace sdk::StringUtil {

/// "DailyChallenge" -> "daily_challenge", "IAPPurchase" -> "iap_purchase",
/// "S1-2" -> "s1_2", "Level 2" -> "level_2", " Foo " -> "foo". Underscores are
/// kept as written; a run of other non-alphanumeric characters becomes one
/// underscore between two written characters and nothing at either end.
/// Works on UTF-8 and on every script with case: "ÉtéNoël" -> "été_noël".
/// Letters without case (ideographs, modifier letters, marks) are dropped
/// like punctuation.
std::string ToSnakeCase(std::string_view text);

}  // namespace sdk::StringUtil
