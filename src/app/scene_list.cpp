// The scenes of the game and the driver commands of its features. Each
// feature that owns a scene or a command adds its line here.
#include "devtools/debug_tools.h"
#include "devtools/test_clues_scene.h"
#include "hub/boot/boot_scene.h"
#include "hub/foundation/back_key.h"
#include "hub/hub_commands.h"
#include "hub/scenes.h"
#include "liveops/offers/offer_popups.h"
#include "liveops/samples/live_ops_samples_scene.h"
#include "liveops/shop/shop_commands.h"
#include "menu/main_menu_scene.h"
#include "play/gameplay_scene.h"
#include "services/service_commands.h"

namespace game {

void RegisterScenes() {
    RegisterBootScene();
    RegisterMainMenuScene();
    RegisterHubCommands();
    RegisterServiceCommands();
    RegisterShopCommands();
    // Before any scene: both scenes' hosts offer themselves to the offers once a kind exists.
    OfferPopups::Register();
    play::RegisterGameplayScene();
    InstallBackKey();
    VEKTest::RegisterTestCluesScene();
    RegisterLiveOpsSamplesScene();
    // Debug runs only: the panel over every scene and its playtest command.
    InstallDebugTools();
}

}  // namespace game
