// Models, clips, light and materials.

#include "engine/animation/ClipPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "gallery/Backdrop.h"
#include "gallery/Still.h"

namespace gallery {
namespace {

using namespace engine;

// World units between neighbouring columns. The two rows lie 2.2 times as far apart, at 105.6.
constexpr float kSpacing = 48;

/// Stands in a grid of six columns, counted from the top left.
SceneObject& addSoldier(int place, std::string_view clip, float share) {
    const int row = place / 6;
    SceneObject& soldier = createObject("Soldier");
    // Columns run toward -z and the second row lies at a lower x: place 0 stands at x 32.8, z 120,
    // and place 11 at x -72.8, z -120.
    soldier.setPosition({(0.5f - row) * 2.2f * kSpacing - 20, 0, (2.5f - place % 6) * kSpacing});
    soldier.setRotation(fromEuler({0, 215, 0}));
    soldier.addChild("Shadow", {0, 0.5f, 0}).add<BlobShadow>().size = {36, 36};
    ClipPlayer& player = *addModel(soldier, "Models/Units/Soldier").get<ClipPlayer>();
    player.play(clip);
    // The share becomes seconds of the clip chosen just above, so callers need not know how long a
    // clip is.
    player.setTime(player.length(clip) * share);
    return soldier;
}

void showClips(harness::Harness& /*play*/) {
    addBackdrop(90);
    int place = 0;
    // Sixths of the run, from 0 to 5/6. The counter is declared outside the loop because the next
    // one goes on from place 6, which begins the second row.
    for (; place < 6; ++place) addSoldier(place, "run", place / 6.0f);
    for (const char* clip : {"idle", "attack1", "attack2", "shock", "crawl", "fallBack1"})
        addSoldier(place++, clip, 0.5f);
}

void showMaterials(harness::Harness& /*play*/) {
    addBackdrop(90);
    const auto lit = Material::make(Shader::Lit);
    const auto hit = Material::make(Shader::Lit);
    hit->emission = rgb(0x802010);
    const auto ice = Material::make(Shader::Lit, {}, rgb(0x9fe0ff, 0.65f));
    ice->blend = Blend::Alpha;
    ice->vertexColors = false;
    ice->emission = rgb(0x204060);
    const auto burning = Material::make(Shader::Dissolve, {}, rgb(0x504848));
    burning->setNumber("_DissolveAmount", 0.45f);
    const auto arcs = Material::make(Shader::Electricity, {}, rgb(0x50d8ff));
    arcs->vertexColors = false;

    int place = 0;
    // Only the first element spells out its type; the bare braces after it are converted to the
    // same vector of materials.
    for (const auto& materials : {std::vector{lit}, {hit}, {lit, ice}, {burning}, {lit, arcs}}) {
        addSoldier(place++, "idle", 0).getInTree<MeshRenderer>()->setMaterials(materials);
    }
    // The loop has left the counter at 5, so this soldier fills the last column of the row.
    Light& lamp = addSoldier(place, "idle", 0).addChild("Lamp", {0, 25, 25}).add<Light>(Light::Kind::Lamp);
    lamp.color = rgb(0xff9040);
    lamp.intensity = 4;

    const char* icon = "NewMenuFinal/Textures/Icons/trophy";
    const auto masked = Material::make(Shader::Mask, icon);
    masked->mask = load<Texture>("Effects/Star");
    const auto wiped = Material::make(Shader::Wipe, icon);
    wiped->setNumber("_DissolveMaskOffset", 0);
    // Starts the cards at the left column again.
    place = 0;
    for (const auto& material : {Material::make(Shader::Unlit, icon), Material::make(Shader::Grey, icon), masked, wiped,
                                 Material::make(Shader::Additive, "Effects/Seal", rgb(0xffa040)), arcs}) {
        SceneObject& card = createObject("Card");
        card.setPosition({-70, 20, (2.5f - place++) * kSpacing});
        // Turns the card's face against the view direction. This needs a main camera, so the
        // backdrop has to be set up first.
        card.setRotation(lookRotation(-Camera::main()->object().forward()));
        card.add<MeshRenderer>(Mesh::quad({44, 44}), material);
    }
}

const Topic kTopic{{"soldier-clips", showClips}, {"materials", showMaterials}};

}  // namespace
}  // namespace gallery
