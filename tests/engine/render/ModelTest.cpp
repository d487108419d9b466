/*
 * Loads the soldier model and checks that copies move independently, then that missing or damaged
 * files are reported. Nothing is drawn, so the extents have to follow from the joints alone.
 */
#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr std::string_view kSoldier = "Models/Units/Soldier";

TEST(Model, EachCopyIsBentByItsOwnJointsWithNothingDrawn) {
    harness::Harness play;
    Template unit("Unit");
    addModel(unit, kSoldier);
    SceneObject& standing = instantiate(unit);
    SceneObject& fallen = instantiate(unit, {.position = glm::vec3(500, 0, 0)});
    fallen.getInTree<ClipPlayer>()->play("fallBack1");
    play.run(3);

    const MeshRenderer& atRest = *standing.getInTree<SkinnedRenderer>();
    const Extent lying = fallen.getInTree<SkinnedRenderer>()->worldExtent();
    // At rest the joints leave the mesh as it was stored, and the object stands at the origin, so
    // both extents agree.
    EXPECT_LT(glm::distance(atRest.worldExtent().max, atRest.mesh->extent().max), 0.01f);
    EXPECT_LT(lying.max.y, 0.7f * atRest.worldExtent().max.y);
    EXPECT_NEAR(lying.centre().x, 500, 20);
    EXPECT_LT(fallen.child("Head").position().y, standing.child("Head").position().y / 2);
}

TEST(Model, AMissingOrDamagedFileIsReportedAndLeavesAnEmptyChild) {
    std::string good;
    {
        // Ends with the block, before the next harness starts; only the file's contents are kept.
        const harness::Harness play;
        good = resources().readText(kSoldier, Model::kExtension).value();
    }
    // Well-formed, but its mesh has no positions.
    std::string wild = good;
    const std::string_view key = "\"POSITION\":";
    // The new key is as long as the old one, so the lengths stored in the file stay right and only
    // the content is wrong. If the key were not found, replace would throw.
    wild.replace(wild.find(key), key.size(), "\"POSITIOM\":");

    const harness::TemporaryFolder folder;
    folder.write("Cut.glb", good.substr(0, good.size() / 2));
    folder.write("Wild.glb", wild);
    harness::Harness play({.resourceFolder = folder.path()});
    for (const char* path : {"Missing", "Cut", "Wild"}) {
        // Comes before the load, since the harness fails a test on an error it was not told to
        // expect. The expected text is the path, so the report has to name the file.
        play.expectError(path);
        EXPECT_TRUE(addModel(createObject("Unit"), path).children().empty());
    }
}

}  // namespace
}  // namespace engine
