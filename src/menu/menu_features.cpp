/*
 * Calls the features' registration functions one after another, so that their dialogs and home
 * entries are known to the screen host and the home screen.
 */
#include "menu/menu_features.h"

#include "leagues/ui/leagues_ui_manager.h"
#include "liveops/offers/offer_button_home_entry.h"
#include "menu/daily_challenge/daily_challenge_home_entry.h"
#include "menu/daily_reward/daily_reward_home_entry.h"
#include "menu/energy/refill_energy_popup.h"
#include "menu/event_calendar/calendar_home_entry.h"
#include "menu/piggy_bank/piggy_bank_home_entry.h"
#include "menu/scout_case/scout_home_entry.h"
#include "menu/shell/no_internet_popup.h"
#include "menu/spin/spin_home_entry.h"
#include "town/new_year/views/cny_town_home_entry.h"
#include "town/town_home_entry.h"

namespace game {

// No flag here stops a second run: each function called must turn repeats away itself, as
// `RegisterPiggyBankHomeEntries` does with its static `done`.
void RegisterMenuFeatures() {
    RegisterRefillEnergyScreens();
    RegisterNoInternetScreens();
    RegisterScoutHomeEntries();
    leagues::RegisterLeagueScreens();
    RegisterTownScreens();
    RegisterSpinHomeEntries();
    RegisterDailyRewardHomeEntries();
    RegisterPiggyBankHomeEntries();
    RegisterCalendarHomeEntries();
    RegisterDailyChallengeScreens();
    RegisterCNYTownScreens();
    RegisterOfferButtonHomeEntries();
}

}  // namespace game
