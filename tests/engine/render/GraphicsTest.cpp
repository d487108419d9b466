/*
 * Draws small scenes and checks single pixels of the picture read back. A test places cards or
 * screen layers, calls draw and samples the result with at; a change to a material, texture or
 * light shows in the samples only after another draw. The sampled points follow from the screen
 * and card sizes, so these have to change together.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/TextureLimit.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr int kSide = 200;
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kDark{0, 0, 0, 255};

struct Sheet : ScreenLayer {
    // Joins the list of layers once its members are set and leaves it in the destructor, so a
    // sheet is painted for just as long as it exists. The tests keep theirs as locals, which go
    // before the fixture's harness does.
    Sheet(float depth, std::function<void(Painter&)> painting) : place(depth), painting(std::move(painting)) {
        drawables().screenLayers.add(*this);
    }
    ~Sheet() override { drawables().screenLayers.remove(*this); }
    float depth() const override { return place; }
    void paint(Painter& painter) override { painting(painter); }

    float place;
    std::function<void(Painter&)> painting;
};

/// Red at the top left, green at the top right and blue below.
std::shared_ptr<Texture> makeFlag() {
    auto flag = std::make_shared<Texture>(glm::ivec2(2), kBlue);
    // Row 0 is the top one, so a region of 2 by 1 at the origin is the upper half.
    flag->write({0, 0}, {2, 1}, std::array{kRed, kGreen});
    return flag;
}

/// A square screen on which a world unit is a pixel, and world x and y are the screen's.
class Picture : public testing::Test {
protected:
    Picture() {
        camera.object().setPosition({kSide / 2, kSide / 2, -100});
        // Half the height of the view: 100 to either side of the centre at 100 covers 0 to 200.
        camera.orthographicSize = kSide / 2.0f;
    }

    /// Faces the camera from the middle of the screen.
    static MeshRenderer& addCard(float side, std::shared_ptr<Material> material) {
        SceneObject& card = createObject("Card");
        card.setPosition({kSide / 2, kSide / 2, 0});
        // Without this half turn the quad would show the camera its back, which is not drawn.
        card.setRotation(fromEuler({0, 180, 0}));
        return card.add<MeshRenderer>(Mesh::quad({side, side}), std::move(material));
    }

    void draw(Quality quality = Quality::Plain) {
        // The quality can be set only once graphics() exists, which takes a first frame. It is set
        // anew for each draw, as slow frames can lower it.
        if (!graphics()) play.step();
        graphics()->quality = quality;
        play.step();
        pixels = graphics()->readPicture();
    }

    // Rows are stored from the top while y counts from the bottom: at(10, 190) reads row 9, index
    // 9 * 200 + 10 = 1810.
    Pixel at(int x, int y) const { return pixels[(kSide - 1 - y) * kSide + x]; }

    // Declared before the camera, because members are set up in this order and the camera's object
    // is created in the running harness.
    harness::Harness play{{.device = {.width = kSide, .height = kSide}, .drawn = true}};
    Camera& camera = createObject("Camera").add<Camera>();
    std::vector<Pixel> pixels;
};

TEST_F(Picture, TexturesStandTheRightWayUpAndFollowWrites) {
    const auto material = Material::make(Shader::Unlit);
    material->texture = makeFlag();
    addCard(kSide, material);
    draw();
    EXPECT_EQ(at(10, 190), kRed);
    EXPECT_EQ(at(190, 190), kGreen);
    EXPECT_EQ(at(10, 10), kBlue);

    // Changes the lower right texel after a first draw, so the next one has to pick up the new
    // contents.
    material->texture->write({1, 1}, {1, 1}, std::array{kRed});
    draw();
    EXPECT_EQ(at(190, 10), kRed);

    const harness::TemporaryFolder folder;
    ASSERT_TRUE(graphics()->savePng(folder.path() / "shot.png"));
    material->texture = Texture::read(folder.path() / "shot.png");
    // A copy, since draw overwrites pixels. The saved picture, shown over the whole screen, has to
    // come out identical.
    const std::vector<Pixel> saved = pixels;
    draw();
    EXPECT_TRUE(pixels == saved);
}

TEST_F(Picture, TheTextureLimitBlursFilesButNotPicturesMadeInMemory) {
    const harness::TemporaryFolder folder;
    const auto material = Material::make(Shader::Unlit);
    material->texture = makeFlag();
    ASSERT_TRUE(savePng(folder.path() / "flag.png", {2, 2}, material->texture->rows(0, 2)));
    addCard(kSide, material);
    // Has to be set before the file is read. One red, one green and two blue texels then blend
    // into a single colour, with a blue of 2 * 255 / 4 = 127.5.
    textureLimit = 3;
    draw();
    EXPECT_EQ(at(10, 190), kRed);

    material->texture = Texture::read(folder.path() / "flag.png");
    draw();
    EXPECT_EQ(at(10, 190), at(190, 10));
    EXPECT_NEAR(at(10, 190).b, 128, 2);
}

TEST_F(Picture, LayersAndCamerasStackByDepthAndLayersAreClipped) {
    // The camera draws between the layers at -1 and 1; clearing colour as well would wipe out the
    // backdrop.
    camera.clear = Camera::Clear::DepthOnly;
    addCard(100, Material::make(Shader::Unlit, {}, rgb(0x00ff00)));
    const Sheet front(1, [](Painter& painter) {
        painter.setClip(Rect{0, 0, 100, 100});
        painter.fill({0, 0, kSide, kSide}, rgb(0xff0000));
    });
    const Sheet backdrop(-1, [](Painter& painter) { painter.fill({0, 0, kSide, kSide}, rgb(0x0000ff)); });
    draw();
    EXPECT_EQ(at(99, 99), kRed);
    // The first pixel outside the clip, which shows the card covering 50 to 150.
    EXPECT_EQ(at(100, 100), kGreen);
    EXPECT_EQ(at(180, 180), kBlue);
}

TEST_F(Picture, OnlyTheWorldsGlowBlooms) {
    MeshRenderer& card = addCard(40, Material::make(Shader::Unlit));
    draw(Quality::Smoothed);
    // The card covers 80 to 120, so a pixel at 122 can light up only through glow that spreads
    // past the edge.
    EXPECT_EQ(at(122, 100), kDark) << "bright, but no glow";

    card.setMaterial(Material::make(Shader::Additive));
    draw(Quality::Smoothed);
    EXPECT_GT(at(122, 100).r, 20);

    camera.showsWorld = false;
    draw(Quality::Smoothed);
    EXPECT_EQ(at(122, 100), kDark);
}

TEST_F(Picture, LitSurfacesFollowTheirLightsAndShowOnlyTheirFront) {
    SceneObject& card = addCard(60, Material::make(Shader::Lit, {}, rgb(0x808080))).object();
    draw();
    const int unlit = at(100, 100).r;
    EXPECT_GT(unlit, 0);
    for (const auto kind : {Light::Kind::Key, Light::Kind::Lamp}) {
        // At 60 in front of the camera the light is at z = -40, so 40 before the card and well
        // within its range.
        Light& light = camera.object().addChild("Light", {0, 0, 60}).add<Light>(kind);
        light.range = 300;
        draw();
        EXPECT_GT(at(100, 100).r, unlit + 20);
        // Also keeps the first light out of the second round, since it is not removed.
        light.cullingMask = 0;
        draw();
        EXPECT_EQ(at(100, 100).r, unlit);
    }
    // A negative scale reverses the winding of the triangles, so a choice of front by winding has
    // to allow for it.
    card.setLocalScale({-1, 1, 1});
    draw();
    EXPECT_EQ(at(100, 100).r, unlit) << "a mirror image still faces the camera";
    card.setRotation(kNoRotation);
    draw();
    EXPECT_EQ(at(100, 100), kDark);
}

TEST_F(Picture, DissolveAndWipeRunFromWholeToGone) {
    struct Case {
        Shader shader;
        std::string_view property;
        float whole, gone;
    };
    MeshRenderer& card = addCard(kSide, nullptr);
    for (const Case& each :
         {Case{Shader::Dissolve, "_DissolveAmount", 0, 1}, {Shader::Wipe, "_DissolveMaskOffset", 5, -5}}) {
        card.setMaterial(Material::make(each.shader));
        // Answers which part of the screen shows the dark background, from 0 for a whole card to 1
        // for none left.
        const auto shareGoneAt = [&](float value) {
            card.material()->setNumber(each.property, value);
            draw();
            return static_cast<float>(std::ranges::count(pixels, kDark)) / pixels.size();
        };
        EXPECT_EQ(shareGoneAt(each.whole), 0);
        // Halfway is 0.5 for the dissolve and 0 for the wipe, which runs down from 5 to -5. Any
        // share from 0.2 to 0.8 passes.
        EXPECT_NEAR(shareGoneAt((each.whole + each.gone) / 2), 0.5f, 0.3f);
        EXPECT_EQ(shareGoneAt(each.gone), 1);
    }
}

TEST_F(Picture, GreyMaskAndElectricityDoTheirWork) {
    MeshRenderer& card = addCard(kSide, Material::make(Shader::Grey, {}, rgb(0xff0000)));
    draw();
    EXPECT_GT(at(100, 100).g, 0);
    EXPECT_EQ(at(100, 100).r, at(100, 100).g);

    card.material()->shader = Shader::Mask;
    // Has to come before the write, as it fills the mask that the next line uses. Only the top
    // texel is written, and the lower half of the card disappears.
    card.material()->setTexture("_Mask", std::make_shared<Texture>(glm::ivec2(1, 2)));
    card.material()->mask->write({0, 0}, {1, 1}, std::array{kBlue});
    draw();
    EXPECT_EQ(at(100, 190), kRed);
    EXPECT_EQ(at(100, 10), kDark);

    card.setMaterial(Material::make(Shader::Electricity));
    draw();
    const std::vector<Pixel> before = pixels;
    // Nothing but time changes between these two draws.
    draw();
    EXPECT_FALSE(pixels == before) << "the arcs crawl";
    card.material()->setNumber("_ElectricityBrightness", 0);
    draw();
    EXPECT_EQ(std::ranges::count(pixels, kDark), kSide * kSide);
}

TEST_F(Picture, SmoothingIsGivenUpForLastingSlownessButNotForHitches) {
    // Slow frames alternating with normal ones leave the quality alone, though they add up to 7 s;
    // the same 7 s without a break lower it. The fixture's draw is not used here, as it would set
    // the quality itself.
    for (int i = 0; i < 70; ++i) {
        play.stall(0.1);
        play.step();
    }
    EXPECT_EQ(graphics()->quality, Quality::Smoothed);
    for (int i = 0; i < 70; ++i) play.stall(0.1);
    EXPECT_EQ(graphics()->quality, Quality::Glowing);
}

}  // namespace
}  // namespace engine
