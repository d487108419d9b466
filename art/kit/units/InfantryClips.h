#pragma once

#include "kit/units/Humanoid.h"

namespace art::model {

/// A looping clip from one of the gaits.
Clip gaitClip(const std::string& name, float seconds, Stance (*gait)(float), const Carry& carry = {});

struct Beat {
    float seconds = 0.8f;
    float lands = 0.55f;    ///< The phase of the hit.
    Pose ready = Stance{};  ///< Where the blow starts and ends.
};

/// Winds up, hangs there a moment, lands and recovers.
Clip blow(const std::string& name, const Pose& windUp, const Pose& hit, const Beat& beat = {});

/// What every foot soldier needs besides attacks: running, resting, being shocked, burning, crawling, falling and
/// getting up. Both falls end on the back, so any way of getting up can follow either.
void addInfantryClips(Model& model, const Carry& carry = {});

/// "attack1" to "attack4", for a weapon in the right hand. Each blow lands at 0.55 of its clip.
void addMeleeClips(Model& model);

}  // namespace art::model
