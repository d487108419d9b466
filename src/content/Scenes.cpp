#include "content/Scenes.h"

#include "content/CoreServices.h"
#include "content/effects/FireworkShows.h"
#include "content/gui/Loading.h"
#include "content/gui/Quads.h"
#include "content/gui/Statistics.h"
#include "content/gui/YesNo.h"
#include "content/hub/Hub.h"
#include "content/hub/OptionsScreen.h"
#include "content/hud/Hud.h"
#include "content/level/BattleLevel.h"
#include "content/results/ProfilesScreen.h"
#include "content/results/Results.h"
#include "content/rewards/Rewards.h"
#include "content/rewards/SkinScreen.h"
#include "content/rewards/TitleScreen.h"
#include "content/rewards/Tutorials.h"
#include "content/specials/Specials.h"
#include "content/tower/Tower.h"
#include "content/units/FootSoldiers.h"
#include "content/upgrades/Upgrades.h"
#include "content/world/Battlefield.h"

namespace arkon::content {

std::vector<engine::SceneRecipe> scenes() {
    const engine::SceneRecipe boot{buildBootScene};

    // Components start, and read their balance sections, in this order.
    const engine::SceneRecipe game{
        buildCoreServices,

        // The screen camera, the fader and the shared windows
        buildUICamera,
        buildLoadingScreen,
        buildYesNoWindow,
        declareFireworks,
        buildStatisticsScreen,

        // The battlefield
        buildBattlefield,

        // The tower and its weapons
        buildTower,

        // The level and its enemies
        buildInfantry,
        buildLevel,

        // The specials
        buildSpecials,

        // The HUD
        buildHud,

        // Upgrades, which build on the tower's, the weapons' and the specials' own settings
        buildUpgrades,

        // Results and profiles
        buildResults,
        buildProfilesScreen,

        // Skins, tutorials and the title screen
        buildSkinScreen,
        buildTutorials,
        buildTitleScreen,

        // The hub comes after all that it starts: its own start is the game's boot sequence.
        buildOptionsScreen,
        buildHub,

        // Rewards, which add their offers to the hub and the victory screen
        buildRewards,
    };
    return {boot, game};
}

}  // namespace arkon::content
