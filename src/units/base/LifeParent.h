#pragma once

#include "battle/damage/ILife.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// The base of everything that has hit points: units, crawling torsos and the tower.
class LifeParent : public engine::Component, public virtual ILife {
public:
    float life = 0;
    float lifeMax = 0;
    bool isAlive = true;

    float Life() const override { return life; }
    void SetLife(float value) override {
        life = value;
        isAlive = value > 0;
    }
    bool IsLive() const override { return isAlive; }
    std::string ID() const override { return {}; }
    engine::Ref<engine::SceneObject> GO() const override { return object(); }

    virtual bool CheckDeath() { return life <= 0; }
    virtual void Death() {
        isAlive = false;
        object().destroy();
    }
};

}  // namespace arkon
