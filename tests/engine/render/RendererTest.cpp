/*
 * Checks two halves of rendering: which material a MeshRenderer writes to, and which draws a
 * DrawList gathers for a camera. Cards from one helper supply the objects, and a Harness is made
 * before them. Materials are compared by pointer, so a test can tell a renderer's own copy from
 * the shared original.
 */
#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"

namespace engine {
namespace {

MeshRenderer& addCard(glm::vec3 position, std::shared_ptr<Material> material) {
    SceneObject& card = createObject("Card");
    card.setPosition(position);
    return card.add<MeshRenderer>(Mesh::quad({1, 1}), std::move(material));
}

TEST(Renderer, ItsOwnMaterialShowsOnNoOtherObjectNorOnACopy) {
    harness::Harness play;
    const auto shared = Material::make(Shader::Unlit);
    MeshRenderer& original = addCard({}, shared);
    EXPECT_EQ(instantiate(original).sharedMaterial(), shared);

    // material() gives the renderer its own copy on this first call, so the 0.5 lands there and
    // the shared number stays 0.
    original.material()->setNumber("_DissolveAmount", 0.5f);
    // The copy starts from the original's changed values but writes to a separate material: 0.5
    // carries over, black does not flow back.
    MeshRenderer& copy = instantiate(original);
    copy.material()->setColor("_TintColor", kBlack);
    EXPECT_EQ(shared->number("_DissolveAmount"), 0);
    EXPECT_EQ(copy.material()->number("_DissolveAmount"), 0.5f);
    EXPECT_EQ(copy.material()->color, kBlack);
    EXPECT_EQ(original.material()->color, kWhite);

    const auto own = original.material();
    original.setMaterials({own, shared});
    EXPECT_EQ(original.material(), own) << "a tween may still be writing to it";
    // Putting the shared material back in the first slot must bring a new own copy at the next
    // material() call. The second slot stays, hence the count of 2.
    original.setMaterial(shared);
    EXPECT_NE(original.material(), shared);
    EXPECT_EQ(original.materialCount(), 2U);

    play.expectError("_Misspelt");
    shared->setNumber("_Misspelt", 1);
}

TEST(DrawList, CullsSortsAndMerges) {
    harness::Harness play;
    Camera& camera = createObject("Camera").add<Camera>();
    camera.cullingMask = maskOf(0);
    const auto solid = Material::make(Shader::Lit);
    const auto nearGlass = Material::make(Shader::Unlit);
    const auto farGlass = Material::make(Shader::Unlit);
    addCard({0, 0, 5}, nearGlass);
    addCard({0, 0, 50}, farGlass);
    addCard({0, 0, 20}, solid);
    // The next four solid cards must all drop out: far to the side, behind the camera, on a layer
    // outside the mask, and disabled.
    addCard({100, 0, 20}, solid);
    addCard({0, 0, -20}, solid);
    addCard({0, 0, 20}, solid).object().setLayer(5);
    addCard({0, 0, 20}, solid).setEnabled(false);
    for (const float z : {1.0f, 30.0f, 90.0f}) createObject("Holder").addChild("Shadow", {0, 0, z}).add<BlobShadow>();

    DrawList list;
    list.gather(camera);
    ASSERT_EQ(list.draws().size(), 4U);
    EXPECT_EQ(list.draws()[0].material, solid.get());
    // Shadows come after solids and before glass, and 18 / 3 gives 6 indices a shadow. Glass
    // follows from far to near, so that blending layers correctly.
    EXPECT_EQ(list.draws()[1].count, 18U) << "three shadows in one draw";
    EXPECT_EQ(list.draws()[2].material, farGlass.get());
    EXPECT_EQ(list.draws()[3].material, nearGlass.get());
}

}  // namespace
}  // namespace engine
