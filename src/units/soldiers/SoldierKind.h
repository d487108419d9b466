#pragma once

#include "units/infantry/UnitVandal.h"

namespace arkon {

/// What the armed kinds of foot soldier add to the plain one: two attack clips, a short fall and a burn of their own.
class SoldierKind : public UnitVandal {
protected:
    /// How a kind burns. Leads are seconds before the end of the burn.
    struct BurnPlan {
        Span time;
        Span speedShare;
        Span clipSpeed;
        Span charLead;
        Span stumbleLead{1.1f, 1.3f};
        float deathLead = 0;  ///< Below 0 for one that smoulders on.
        std::string_view bone = "Circle01";
        bool keepsShadow = false;
    };

    /// Sets it on fire, from the first flames to its death.
    void Burn(const BurnPlan& plan);
    /// What becomes of the burning run: it ends on the ground.
    virtual void Flounder(const BurnPlan& plan, float burnTime);

    /// A light knock backwards is a short fall, with no `needStandUp`. Decides that, and answers the clip.
    std::string ChooseFall();

    /// Draws `attackNumber`, 1 or 2, and answers its clip.
    std::string DrawAttackClip();
    /// Lets it come nearer before it attacks on a tablet, whose screen shows less of the field's width.
    void CloseInOnTablet(int least, int most);
    /// An addition to the range that keeps a squad from standing in one line.
    static float DrawRangeOffset();
    bool IsInRange(float range) const { return IsWithin(range) && !isIgnite; }
    /// Turns, on the spot, to fire straight across the field.
    void FaceWall();
};

}  // namespace arkon
