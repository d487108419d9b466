#pragma once

#include "gui/menus/ITextureLoadable.h"
#include "specials/Special.h"
#include "specials/aiming/ISpecialTouchable.h"

namespace arkon {

class DamageParent;

/// A special that is aimed with marks under a coloured light. Its first sound plays while the player aims.
class SpecialMarked : public Special, public ISpecialTouchable, public ITextureLoadable {
public:
    Picture markTex, markVerTex;
    engine::Color color;    ///< Of the light.
    engine::Color colorPS;  ///< Of the marks.

    bool HasMark() const override { return true; }
    Picture MarkTex() const override { return markTex; }
    Picture MarkVerTex() const override { return markVerTex; }
    bool HasColorEffect() const override { return true; }
    engine::Color ColorEffect() const override { return color; }
    engine::Color ColorPSEffect() const override { return colorPS; }
    Picture BumpTex() const override { return bumpTex; }
    Picture BumpTex2() const override { return bumpTex2; }
    glm::vec2 InstensityFromTo() const override { return intensityFromTo; }

    bool IsResourcesLoaded() const override { return bumpTex && bumpTex2; }
    void LoadResources() override;
    void UnLoadResources() override;

protected:
    SpecialMarked(engine::Color light, engine::Color marks, glm::vec2 intensities)
        : color(light), colorPS(marks), intensityFromTo(intensities) {}

    /// Opens the aiming screen.
    void Aim(int shots, DamageParent& item);

private:
    glm::vec2 intensityFromTo;
    Picture bumpTex, bumpTex2;
};

}  // namespace arkon
