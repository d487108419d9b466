#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "gui/menus/ITextureLoadable.h"

namespace arkon {

class AiControll;
class MenuParentNew;

/// The templates that levels are generated from. They are loaded once a run, one a frame behind the loading screen.
class AllEnemies : public engine::Component, public ITextureLoadable {
public:
    /// With Story or Survival, a battle starts as soon as the templates are there.
    enum class NeedToLoadType : std::uint8_t { Story, Survival, None };

    /// The names that a unit may have in the kill statistics, the icons and the balance sections.
    enum class Units : std::uint8_t {
        stickVandal,
        stickDroid,
        stickExo,
        stickTankVulcan,
        stickRocketLauncher,
        stickRobot,
        rocketStick,
        stickBochka,
        parashutStick,
        stickTankHighTech,
        stickGraviBike,
        stickSiege,
        stickBlaster,
        stickMissile,
        stickRifle,
        stickInvis,
        stickMiniGun,
        stickReaper,
        stickWorker,
        stickKam,
        stickGrenade,
        stickFire,
        stickJedai,
        stickVert,
        stickTankToy
    };

    static inline engine::Ref<AllEnemies> instance;
    /// Leads waves, and never comes alone.
    static inline engine::Ref<engine::Template> unitJediLeader;

    /// Thirteen slots once loaded. The plain soldier comes first, and has a second slot to make it more common.
    std::vector<engine::Ref<engine::Template>> enemies;
    std::vector<engine::Ref<engine::Template>> waves;
    engine::Ref<engine::Template> group;

    void onCreate() override { instance = this; }

    /// Calls back once the templates are loaded. If they have to be, or a battle is asked for, closes `prevs` first.
    void LoadingScreen(engine::Ref<MenuParentNew> prevs, std::function<void()> onLoadComplete,
                       NeedToLoadType setLoadType = NeedToLoadType::None);
    /// Has every unit template read its balance section.
    void SetSettings();
    /// Forgets the templates, so that the next LoadingScreen loads them again.
    void Unload();

    /// The unit of the template with this unit name; false when there is none.
    static engine::Ref<AiControll> GetAiControll(std::string_view key);

    bool IsLoaded() const { return loaded; }
    NeedToLoadType LoadType() const { return loadType; }
    /// Generates the current level at once and starts it.
    void StartLoadLevel();

    bool IsResourcesLoaded() const override { return isResourcesLoaded; }
    void LoadResources() override { isResourcesLoaded = true; }
    void UnLoadResources() override { isResourcesLoaded = false; }

private:
    void OpenLoadingScreen(const std::function<void()>& onLoadComplete);
    engine::Routine LoadTemplates();
    std::vector<engine::Ref<engine::Template>> UnitTemplates() const;
    void RegisterUnits();

    std::map<std::string, engine::Ref<AiControll>, std::less<>> allAiControlls;
    NeedToLoadType loadType = NeedToLoadType::None;
    bool loaded = false;
    bool isResourcesLoaded = false;
};

}  // namespace arkon
