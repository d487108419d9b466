#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace arkon {

class ArkonScript;

/// The base of timed effects on the tower. Each has an object of its own, which ends with it.
class BuffArkon : public engine::Component {
public:
    /// Attaches the buff to the tower for `time` seconds of real time.
    void Init(float time);
    void BuffEnd();
    /// Hears what happens to the tower: the text "hit" for each hit that gets through.
    virtual void GetMessage(const std::any& /*obj*/) {}

    void onUpdate() override { Updating(); }

protected:
    virtual void InitBuff() {}
    virtual void Updating() {}

    engine::Ref<ArkonScript> arkon;
    float buffTime = 0;
};

}  // namespace arkon
