#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/SurfacePrograms.h"
#include "engine/render/gl/Uploads.h"

namespace engine::gl {

/// Turns draw lists and paintings into GL calls on the bound target, whose alpha gathers each pixel's glow.
class SurfaceDrawer {
public:
    SurfaceDrawer();

    void draw(const DrawList& list, const Lighting& lighting);
    void draw(const Painter& painter, glm::ivec2 screenSize);

    void freeUnused() { uploads.freeUnused(); }

private:
    /// Sets the textures and the fixed state; the answer still needs its view and placement.
    Program& apply(const Material& material, int influences);

    SurfacePrograms programs;
    Uploads uploads;
    SamplerHandle clamping;
    SamplerHandle repeating;
};

}  // namespace engine::gl
