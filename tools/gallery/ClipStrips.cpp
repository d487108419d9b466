// Every clip of a unit or a remain as a strip of eight frames, one strip to a row: "clips-Soldier". A loop is shown at
// eighths of its length, so the frame after the last would be the first again; a clip that plays once is shown from
// its first pose to its last. Each frame stands on its own patch of ground, seen a little from above.

#include <fmt/format.h>

#include "content/ui/Widgets.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Process.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gallery/Still.h"

namespace gallery {
namespace {

using namespace engine;

constexpr int kFrames = 8;
constexpr int kCellPixels = 180;
constexpr float kLabelPixels = 24;
constexpr float kCanvasHeight = 1242;  ///< What canvases are laid out for.
constexpr float kPitch = 20;           ///< Degrees that the camera looks down.
constexpr float kYaw = 200;            ///< Turns a model to face the right, a little toward the camera.

struct Sheet {
    const char* path;      ///< Under Models/.
    float cell;            ///< World units across a frame's square.
    float footing;         ///< Where the model's origin stands, as a share of the cell from its bottom.
    bool grounded = true;  ///< A flyer has its origin in the middle, and no patch of ground under it.
};

constexpr Sheet kSheets[]{
    {"Units/Soldier", 72, 0.25f},      {"Units/Brawler", 72, 0.22f},
    {"Units/Rescuer", 72, 0.22f},      {"Units/BarrelCarrier", 72, 0.22f},
    {"Units/Flamer", 72, 0.22f},       {"Units/Grenadier", 72, 0.22f},
    {"Units/Kamikaze", 72, 0.22f},     {"Units/Missiler", 72, 0.22f},
    {"Units/Gunner", 72, 0.22f},       {"Units/Swordsman", 72, 0.22f},
    {"Units/Leader", 100, 0.2f},       {"Units/Cyborg", 110, 0.2f},
    {"Units/Paratrooper", 110, 0.15f}, {"Units/Rocketman", 80, 0.35f, false},
    {"Units/Drone", 80, 0.4f, false},  {"Units/Helicopter", 150, 0.35f, false},
    {"Units/RocketCart", 130, 0.25f},  {"Units/Tank", 95, 0.25f},
    {"Remains/Torso", 60, 0.25f},      {"Remains/Legs", 60, 0.2f},
    {"Remains/Halves", 70, 0.3f},      {"Remains/Parachute", 110, 0.2f},
    {"Remains/IceBlock", 70, 0.2f},    {"Remains/Melting", 70, 0.2f},
};

/// The model's clips, read from its file without the engine.
std::shared_ptr<const ClipSet> clipsOf(const Sheet& sheet) {
    const auto model = Model::read(findResourceFolder("arkon") / fmt::format("Models/{}.glb", sheet.path));
    return model ? model->clips : nullptr;
}

int rowsOf(const Sheet& sheet) {
    const auto clips = clipsOf(sheet);
    return clips ? std::max(1, static_cast<int>(clips->clips.size())) : 1;
}

float phaseOf(const Clip& clip, int frame) {
    return clip.wrap == Wrap::Loop ? static_cast<float>(frame) / kFrames : static_cast<float>(frame) / (kFrames - 1);
}

void addLabels(const std::vector<Clip>& clips) {
    using namespace arkon::content;
    SceneObject& canvas = addCanvas(sceneRoot(), "Labels", order::kScreen);
    const float rows = static_cast<float>(clips.size());
    const float size = kLabelPixels * kCanvasHeight / (rows * kCellPixels);
    for (std::size_t row = 0; row < clips.size(); ++row) {
        const float top = 1 - static_cast<float>(row) / rows;
        SceneObject& strip = addGroup(canvas, clips[row].name, between({0, top - 1 / rows}, {1, top}));
        const std::string text = fmt::format("{} {:.2f} s{}", clips[row].name, clips[row].length,
                                             clips[row].wrap == Wrap::Loop ? ", loop" : "");
        addLabel(strip, "Name", alongTop(1.5f * size, {0.3f * size, 0.2f * size, 0, 0}), TextLook::Number, text,
                 Anchor::Left)
            .style.size = size;
    }
}

void showStrips(const Sheet& sheet) {
    const auto clips = clipsOf(sheet);
    if (!clips) return;
    const float rows = static_cast<float>(clips->clips.size());

    SceneObject& sun = createObject("Sun");
    sun.setRotation(fromEuler({48, 25, 0}));
    sun.add<Light>().intensity = 1.4f;
    SceneObject& eye = createObject("Camera");
    eye.setRotation(fromEuler({kPitch, 90, 0}));
    eye.setPosition(eye.forward() * -1000.0f);
    Camera& camera = eye.add<Camera>();
    camera.isMain = true;
    camera.orthographicSize = rows * sheet.cell / 2;
    camera.background = rgb(0x3a4450);

    const auto ground = Material::make(Shader::Lit, {}, rgb(0x6f9150));
    ground->rim = 0;
    const auto patch = Mesh::floor(glm::vec2(0.9f * sheet.cell), 6);
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        const Clip& clip = clips->clips[static_cast<std::size_t>(row)];
        for (int frame = 0; frame < kFrames; ++frame) {
            const glm::vec3 centre = eye.right() * ((frame - (kFrames - 1) / 2.0f) * sheet.cell) +
                                     eye.up() * (((rows - 1) / 2 - static_cast<float>(row)) * sheet.cell);
            SceneObject& stand = createObject(fmt::format("{}{}", clip.name, frame));
            stand.setPosition(centre - eye.up() * ((0.5f - sheet.footing) * sheet.cell));
            if (sheet.grounded) {
                stand.addChild("Ground").add<MeshRenderer>(patch, ground);
                stand.addChild("Shadow", {0, 0.5f, 0}).add<BlobShadow>().size = glm::vec2(0.5f * sheet.cell);
            }
            SceneObject& figure = stand.addChild("Figure");
            figure.setRotation(fromEuler({0, kYaw, 0}));
            ClipPlayer& player = *addModel(figure, fmt::format("Models/{}", sheet.path)).get<ClipPlayer>();
            player.play(clip.name);
            player.pace = 0;  // Holds the frame while the picture is taken.
            player.setTime(clip.length * phaseOf(clip, frame));
        }
    }
    addLabels(clips->clips);
}

bool addSheets() {
    for (const Sheet& sheet : kSheets) {
        const std::string path = sheet.path;
        gallery::allStills().push_back(
            {.name = fmt::format("clips-{}", path.substr(path.find('/') + 1)),
             .arrange = [&sheet](harness::Harness& /*play*/) { showStrips(sheet); },
             .size = [&sheet] { return glm::ivec2(kFrames * kCellPixels, rowsOf(sheet) * kCellPixels); }});
    }
    return true;
}

const bool kAdded = addSheets();

}  // namespace
}  // namespace gallery
