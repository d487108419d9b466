#pragma once

#include "units/machines/RocketmanArrow.h"
#include "units/machines/UnitTech.h"

namespace arkon {

/// A soldier with a jet pack. He waits out of sight, in the state Fall, while an arrow counts down to him; then he
/// dives at the wall and blows himself up on it.
class UnitRocketman : public UnitTech {
public:
    enum Sound { Warning, TakeOff, Blast };

    static constexpr float kEffectHeight = 60;  ///< His blast and fireworks are made this far above him.

    // From the template
    std::shared_ptr<engine::Texture> arrowTex;  ///< Points right; optional.
    engine::Ref<engine::Template> explosionDirectionParticles;
    std::vector<engine::Ref<engine::Template>> fireworksArr;  ///< One of them marks that he was stopped in time.
    engine::LayerMask aiSearchLayerCustom = 0;                ///< What he steers round.
    float arrowSpeed = 10;                                    ///< The rate of his drift while hidden.

    // From the balance
    float timeArrow = 3;  ///< Seconds left of the countdown.
    float timeDrop = 1;   ///< Seconds of each of the two steps from there to the dive.

    void setSettings(const std::string& name) override;
    /// Only his damage grows.
    void DifficultyChanger() override;
    /// He sinks, and shatters within a moment.
    void Froze(float time) override;

protected:
    void Load() override;
    void OnDestroyCall() override;
    void TargetArkon() override;
    void AfterSearch() override;
    void OnFall() override;
    void OnFreeze() override;
    void OnFind() override;
    void AddPoints() override;
    void TakeCharge() override {}
    void Burst() override;

private:
    void SetHidden(bool hidden);
    void GenerateNewMoveTo();
    void KeepOnField();
    void ArrowDrop();
    void StartScale();
    void Create();

    RocketmanArrow arrow;
    glm::vec3 moveTo{0};
    float fallSpeed = 0;
    bool suicide = false;  ///< He has reached the wall.
};

}  // namespace arkon
