/*
 * Draws cameras and screen layers by depth into an off-screen picture, which can then be shown in
 * a window or read back. Graphics forwards to Pipeline, which owns the targets. Passes up to the
 * last world camera go first, through multisampling and bloom if the quality asks for them; the
 * rest are drawn straight onto the finished picture. Presenting and reading both use what the last
 * draw left there.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/platform/Letterbox.h"
#include "engine/render/Drawables.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/gl/Bloom.h"
#include "engine/render/gl/SurfaceDrawer.h"

namespace engine {
namespace {

constexpr float kSlowFrameSeconds = 1 / 24.0f;
constexpr int kSlowFramesBorne = 60;  // More than loading a level takes.

/// A camera or a screen layer.
struct Pass {
    float depth = 0;
    const Camera* camera = nullptr;
    ScreenLayer* layer = nullptr;

    bool showsWorld() const { return camera && camera->showsWorld && camera->cullingMask != 0; }
    bool clearsColor() const { return camera && camera->clear == Camera::Clear::ColorAndDepth; }
};

std::vector<Pass> passesInOrder() {
    std::vector<Pass> passes;
    drawables().cameras.forEach([&](const Camera& camera) { passes.push_back({camera.depth, &camera, nullptr}); });
    drawables().screenLayers.forEach([&](ScreenLayer& layer) { passes.push_back({layer.depth(), nullptr, &layer}); });
    std::ranges::stable_sort(passes, {}, &Pass::depth);
    return passes;
}

void clearColor(const Color& color) {
    glClearColor(color.r, color.g, color.b, 0);  // Nothing glows yet.
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Graphics::Pipeline {
public:
    explicit Pipeline(glm::ivec2 size) : picture(size, gl::Target::Kind::WithDepth) {}

    void draw(Quality quality) {
        const std::vector<Pass> passes = passesInOrder();
        // The base of a reverse iterator is one past the element found. With a layer at depth 0, a
        // world camera at 1 and a layer at 2, the first two passes form the world. Without a world
        // camera this is begin() and the world is empty.
        const auto worldEnd = std::find_if(passes.rbegin(), passes.rend(), std::mem_fn(&Pass::showsWorld)).base();
        const std::span world(passes.begin(), worldEnd);
        const bool smooths = quality == Quality::Smoothed && !world.empty();

        if (smooths && !samples) samples.emplace(picture.size(), gl::Target::Kind::Multisampled);
        (smooths ? *samples : picture).bind();
        // Otherwise the last frame would show through wherever nothing is drawn.
        if (passes.empty() || !passes.front().clearsColor()) clearColor(kBlack);
        for (const Pass& pass : world) draw(pass);
        // Bloom works on the picture, so the samples have to be resolved into it first.
        if (smooths) samples->copyTo(picture.framebuffer(), {0, 0}, picture.size());

        if (quality != Quality::Plain && !world.empty()) {
            if (!bloom) bloom.emplace(picture.size());
            bloom->applyTo(picture);
        }
        // When smoothing, the samples were bound above, but the remaining passes belong on the
        // picture.
        picture.bind();
        for (const Pass& pass : std::span(worldEnd, passes.end())) draw(pass);
        drawer.freeUnused();
    }

    gl::Target picture;

private:
    void draw(const Pass& pass) {
        if (pass.layer) {
            painter.clear();
            guarded([&] { pass.layer->paint(painter); });
            drawer.draw(painter, picture.size());
            return;
        }
        if (pass.clearsColor()) clearColor(pass.camera->background);
        list.gather(*pass.camera);
        if (list.draws().empty()) return;
        // glClear obeys the depth mask. If an earlier draw had left depth writing off, the old
        // depths would stay and hide this camera's surfaces.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawer.draw(list, Lighting::of(*pass.camera));
    }

    // Made when first needed: the loading screen has no world.
    std::optional<gl::Target> samples;
    std::optional<gl::Bloom> bloom;
    gl::SurfaceDrawer drawer;
    DrawList list;
    Painter painter;
};

Graphics::Graphics(glm::ivec2 screenSize) : pipeline(std::make_unique<Pipeline>(screenSize)) {}

// Defined here because unique_ptr needs the complete Pipeline to delete it.
Graphics::~Graphics() = default;

void Graphics::keepPace(float frameSeconds) {
    // 40 slow frames, 10 quick ones and 30 more slow ones reach 60. The lower bound stops a long
    // quick stretch from being saved up against later slow frames.
    slowFrames = std::clamp(slowFrames + (frameSeconds > kSlowFrameSeconds ? 1 : -1), 0, kSlowFramesBorne);
    // Relies on Quality rising from Plain to Smoothed: Smoothed drops to Glowing, and Plain stays
    // Plain. Quick frames don't raise it again.
    if (slowFrames == kSlowFramesBorne) quality = std::min(quality, Quality::Glowing);
}

void Graphics::draw() {
    pipeline->draw(quality);
}

void Graphics::present(glm::ivec2 windowSize) {
    const Letterbox box(pipeline->picture.size(), windowSize);
    // A box as large as the window leaves no bars to blacken.
    if (box.size() != windowSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clearColor(kBlack);
    }
    pipeline->picture.copyTo(0, box.origin(), box.size());
}

void Graphics::finish() {
    glFinish();
}

std::vector<Pixel> Graphics::readPicture() {
    const glm::ivec2 size = pipeline->picture.size();
    std::vector<Pixel> pixels(size.x * size.y);
    pipeline->picture.bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        // OpenGL delivers the bottom row first. With 5 rows, 0 and 1 change places with 4 and 3,
        // and the middle one stays.
        const auto row = pixels.begin() + y * size.x;
        std::swap_ranges(row, row + size.x, pixels.end() - (y + 1) * size.x);
    }
    // Alpha in the picture tells of glow, not opacity, and would make parts of a saved image
    // transparent.
    for (Pixel& pixel : pixels) pixel.a = 255;
    return pixels;
}

bool Graphics::savePng(const std::filesystem::path& file) {
    return engine::savePng(file, pipeline->picture.size(), readPicture());
}

}  // namespace engine
