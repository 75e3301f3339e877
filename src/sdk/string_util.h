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
/// Works on UTF-8: letters without case (ideographs, marks) are dropped like
/// punctuation; only ASCII letters change case.
std::string ToSnakeCase(std::string_view text);

}  // namespace sdk::StringUtil
