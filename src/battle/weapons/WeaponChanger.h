#pragma once

#include <array>
#include <memory>

#include "battle/effects/SkinLook.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace arkon {

class LightningSparksControl;
class WeaponArkonParent;

/// Arms the tower with the best weapon that the player owns, and fits its glow and its sparks to the skin.
class WeaponChanger : public engine::Component {
public:
    /// The slots of `weapons`.
    enum Weapon { Lightning, Chain, Sphere };
    /// The slots of `glowEffects`.
    enum Glow { IdleGlow, LaserGlow, FiringGlow };
    /// The slots of `access`.
    enum Access { ChainAccess, SphereAccess };

    struct GlowLook {
        engine::Color color;
        float brightness = 1;
    };

    static inline engine::Ref<WeaponChanger> instance;

    std::array<engine::Ref<WeaponArkonParent>, 3> weapons;
    std::array<std::shared_ptr<engine::Material>, 3> glowEffects;
    std::array<bool, 2> access{};

    SkinLook<GlowLook> idleLooks{{{0, 0, 1, 1}, 2.5f}, {{1, 0, 0, 1}, 5}, {{1, 0, 1, 1}, 5}};
    SkinLook<GlowLook> firingLooks{{{0, 0, 1, 1}, 10}, {{1, 0, 0, 1}, 10}, {{1, 0, 1, 1}, 10}};
    SkinLook<engine::Ref<LightningSparksControl>> sparks;       ///< For tablets.
    SkinLook<engine::Ref<LightningSparksControl>> sparksScale;  ///< For phones.
    bool runInPlayMode = false;                                 ///< Recolours every frame, for tuning.

    void onCreate() override { instance = this; }
    void onUpdate() override;

    /// Reads from the profile which weapons are bought.
    void RefreshAccess();
    void Reset();

    static engine::Ref<LightningSparksControl> CurrentSparks() { return instance->currentSparks; }
    /// The sphere is bought, and none is in the air.
    static bool IsSphereReady();

    /// Colours the idle and the firing glow for the current skin.
    void UpdateColors();
    /// The sparks for this class of device and the current skin.
    engine::Ref<LightningSparksControl> GetSparks() const;

private:
    engine::Ref<LightningSparksControl> currentSparks;
};

}  // namespace arkon
