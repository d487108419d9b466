#pragma once

#include <string>
#include <vector>

#include "core/audio/AudioSourceRK.h"
#include "core/localization/ILocalized.h"
#include "core/settings/setSettingsInterFace.h"
#include "specials/IconScript.h"

namespace arkon {

/// What the twelve special abilities share: a research level, charges for one battle and a cooldown.
/// A kind adds its effect by overriding `setSettings` and `UseSpecial`, and calls these first.
class Special : public IconScript, public setSettingsInterFace, public ILocalized {
public:
    std::string specialName;  ///< Its balance section is "special" + this, and its save key "upgrade" + this.
    std::string viewName;     ///< What the player reads.
    std::vector<AudioClip> audioClips;

    int levelSpecial = 0;        ///< 0 when not researched, and after the last charge.
    int countOfUseSpecial = 0;   ///< Charges left in this battle.
    bool bought = false;         ///< Researched, with a charge left.
    bool activeSpecial = false;  ///< The cooldown has run out.

    float coolDown = 0;       ///< Seconds, after research.
    float coolDownTotal = 0;  ///< Seconds, at the first research level.
    float time = 0;           ///< Counts up to `coolDown`.
    float percentage = 0;     ///< Of the cooldown, from 0 to 1, as of the frame before.

    float scoreNullCooldown = 10;  ///< The price of skipping the cooldown; -1 when money can't buy that.
    float zennarNullCooldown = 1;

    std::string SettingsName() const override { return specialName; }
    void setSettings(const std::string& name) override;
    void DoLocalize() override;

    /// Makes it as a battle finds it: the saved level, every charge, and ready.
    virtual void Reset();
    /// One frame of the cooldown.
    virtual void Repeat();
    /// Spends a charge and restarts the cooldown.
    virtual void UseSpecial();
    /// Takes back a use whose aim was given up.
    virtual void CancelSpecial();
    /// Makes it ready at once.
    void NullCoolDown();
    /// Fades out the looping sound.
    virtual void StopSound();
    /// After a won battle, for a special that is used up for good.
    virtual void CheckConsumable() {}
    /// Stops whatever is running, when the tower falls or the field is cleared.
    virtual void Clear() {}

    bool CanBeUsed() const { return bought && activeSpecial; }
    float Left() const { return 1 - percentage; }
    float TimeLeft() const { return coolDown - time; }
    /// The research level in the profile, which spending the charges doesn't change.
    int SavedLevel() const;
    bool Check() const { return SavedLevel() > 0; }

protected:
    virtual void TimeReset();
    std::string SaveKey() const { return "upgrade" + specialName; }
    /// The attribute `base` of the section, plus `perLevel` for each research level above the first.
    float ReadLevelled(const std::string& section, std::string_view base, std::string_view perLevel) const;
    /// That addition alone.
    float ReadGain(const std::string& section, std::string_view perLevel) const;

    engine::Ref<AudioSourceRK> audioSource;  ///< The looping sound, while one plays.
    bool allowToRepeat = false;              ///< The cooldown may run.

private:
    void FillClock();
    void AnnounceReady();
};

}  // namespace arkon
