/*
 * Checks where quads appear on the screen, how they look, and how text, tilt, bars and frame
 * strips change over time. Most tests set values on a controller, let simulated time pass through
 * play, and read the result back as a screen corner, a text, an alpha or a texture offset. The
 * quad tests share the GUI fixture and its camera, whereas the atlas test starts its own harness
 * on a temporary folder with hand-written descriptions.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gui/GuiTest.h"
#include "gui/menus/YesNoWindow.h"
#include "gui/quads/AniViewButton.h"
#include "gui/quads/MyOpen.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/TiltingQuads.h"
#include "gui/quads/TransitionBarController.h"
#include "support/TemporaryFolder.h"

namespace arkon {
namespace {

using harness::picture;
using testing::ElementsAre;
using Quads = GuiTest;

// The rectangle is given by its centre and size, so it covers 100 to 500 across and 180 to 220
// down; the corner checks below rely on these numbers. Repeated calls stack quads in the same
// place.
GUIPlaneController& makeQuad() {
    return GUIPlaneController::Create({300, 200, 400, 40}, nullptr);
}

/// Where the camera shows a corner of the quad, y from the top.
glm::vec2 cornerOf(const GUIPlaneController& quad, int corner) {
    // Takes the mesh vertex from the quad's own space to the world and then through the GUI
    // camera, so position, scale and depth all count. Corner 0 is the top left and corner 2 the
    // bottom right.
    const glm::vec3 point =
        UICamera::camera2d->worldToScreen(quad.object().toWorld(quad.renderer->mesh->vertices()[corner].position));
    return harness::fromTop(point.x, point.y);
}

TEST_F(Quads, CoverExactlyTheirRectangleAtAnyDepthAndKeepTheirOwnLook) {
    GUIPlaneController& quad = makeQuad();
    const GUIPlaneController& other = makeQuad();
    quad.SetZ(30);
    // A depth of zero is ignored, so 30 stays. The untouched quad lies 70 further away, which puts
    // the default at 100.
    quad.SetZ(0);
    EXPECT_EQ(quad.Z(), 30);
    EXPECT_NEAR(other.object().position().z - quad.object().position().z, 70, 0.01);
    EXPECT_THAT(cornerOf(quad, 0), isAt(100, 180));
    EXPECT_THAT(cornerOf(quad, 2), isAt(500, 220));

    const TexturePtr gift = picture("Icons/gift");
    quad.SetTex2d(gift);
    // The texture is set before the material and must survive the change. Colour and alpha then go
    // to this quad alone: neither the other quad nor the shared material may turn red.
    quad.SetMat(UICamera::GetMaterialByType(UICamera::MaterialType::Standrard));
    quad.SetMainColor({1, 0, 0, 1});
    quad.SetAlpha(0.5f);
    EXPECT_EQ(quad.Tex2d(), gift);
    EXPECT_EQ(quad.MainColor(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(other.MainColor(), engine::kWhite);
    EXPECT_EQ(UICamera::GetMaterialByType(UICamera::MaterialType::Standrard)->color, engine::kWhite);
}

TEST_F(Quads, TheCameraAveragesWhatWasSummedOnceEveryFiveSeconds) {
    UICamera& camera = *UICamera::instance;
    camera.frames = 7;
    // Waits for the camera to clear its counter, which marks the start of a fresh interval; the
    // timings below count from here.
    play.runUntil([&] { return camera.frames == 0; });
    EXPECT_EQ(camera.koefs, glm::vec2(0, 0));

    camera.frames = 4;
    // A sum of 10 and 20 over 4 frames averages to 2.5 and 5. The runs of 4.9 and 0.2 bracket the
    // five-second mark, and the average must not show before it.
    camera.koefsSum = {10, 20};
    play.run(4.9);
    EXPECT_EQ(camera.koefs, glm::vec2(0, 0));
    play.run(0.2);
    EXPECT_EQ(camera.koefs, glm::vec2(2.5f, 5));
    EXPECT_EQ(camera.frames, 0);
    EXPECT_EQ(camera.koefsSum, glm::vec2(0, 0));

    camera.koefsSum = {3, 3};  // With no frames counted the sum counts once.
    play.run(5);
    EXPECT_EQ(camera.koefs, glm::vec2(3, 3));
}

TEST_F(Quads, TextBreaksBeforeEachWordThatReachesTheWidth) {
    Text3D& text = Text3D::CreateText({640, 360, 1000, 100}, "aa aa", 60);
    // Measured from the font and not written as a number, so the widths below sit exactly on the
    // limit. The check that follows guards against a measured length near zero, with which the
    // cases would mean little.
    const float two = text.GetLengthWidth();
    EXPECT_GT(two, 40);
    const struct {
        std::string words;
        float width;
        std::string wrapped;
    } cases[] = {{"aa aa aa", two + 1, "aa aa \naa "},
                 {"aa aa aa", two, "aa \naa \naa "},
                 {"aaaaaaaa a a", two, "\naaaaaaaa \na \na "},
                 {"a  a", 1000, "a  a "},
                 {"", 1000, " "},
                 {"", 0, "\n "}};
    for (const auto& [words, width, wrapped] : cases) {
        text.SetTextToRect(words, {640, 360, width, 10});
        EXPECT_EQ(text.Text(), wrapped);
    }
}

TEST_F(Quads, TiltMovesThemByTheirDepthAndDistanceFromTheCentre) {
    IAcceleratableController& menu = *YesNoWindow::instance;
    auto& level = UIPlaneAcceleratable::Create({840, 260, 10, 10}, nullptr, menu);
    auto& raised =
        UIButtonPressableAcceleratable::Create({840, 260, 10, 10}, nullptr, note("tap"), nullptr, {}, {}, menu);
    raised.SetZ(50);
    // The level quad keeps its default depth and must stay put. For the raised one, 25 is its Z of
    // 50 times the tilt of 0.5. Its distance from the centre (640, 360) is 200 and -100: a tenth
    // of that gives 20 and -10, and half of those gives 10 and -5. The sum is 895 across and 220
    // down.
    engine::input().feedAcceleration({0.5f, 0.5f, -1});
    play.run(2);
    EXPECT_THAT(level.ScreenPosition(), isAt(840, 260));
    EXPECT_THAT(raised.ScreenPosition(), isAt(840 + 20 + 25 + 10, 260 - 10 - 25 - 5));
    // The button is 10 wide, so a tap at its shifted place proves that the touch area has moved
    // along with the picture.
    play.tap(harness::fromTop(895, 220));
    EXPECT_EQ(takeCalls(), "tap0 ");
}

TEST_F(Quads, ABarFillsFromTheLeftAndBlinksWhenLow) {
    TransitionBarController bar;
    bar.backBar = makeQuad();
    bar.foreBar = makeQuad();
    bar.redBar = makeQuad();
    bar.output = Text3D::CreateText({}, "");

    // 25.9 of 103.6 is a quarter, so the front bar shrinks from 400 to 100 wide and keeps its left
    // edge at 100. The text cuts the decimals off and does not round.
    bar.SetValues(25.9f, 103.6f);
    // A maximum of zero must be ignored, as a division by it would spoil the bar; the values of
    // the previous call stay.
    bar.SetValues(1, 0);
    EXPECT_EQ(bar.output->Text(), "25/103");
    EXPECT_THAT(cornerOf(*bar.foreBar, 0), isAt(100, 180));
    EXPECT_THAT(cornerOf(*bar.foreBar, 2), isAt(200, 220));
    // At a quarter full the red bar swings between nearly opaque and nearly clear, a second apart.
    // At 30 of 100 it is hidden, so the limit for blinking lies between the two.
    play.run(1);
    EXPECT_GT(bar.redBar->Alpha(), 0.9f);
    play.run(1);
    EXPECT_LT(bar.redBar->Alpha(), 0.1f);
    bar.SetValues(30, 100);
    EXPECT_FALSE(bar.redBar->Visible());
}

TEST_F(Quads, AStripPlaysInEachMode) {
    using Type = AniViewButton::AniViewButtonType;
    // Each digit is the frame seen at one sample. PingPong runs back and rests on frame 0, Simple
    // wraps around, SimpleAndStop holds its last frame before it starts over, and the two Show
    // types stay on the last frame.
    const std::pair<Type, std::string> modes[] = {{Type::PingPong, "12321000123"},
                                                  {Type::Simple, "12301230123"},
                                                  {Type::SimpleAndStop, "12333012333"},
                                                  {Type::Show, "12333333333"},
                                                  {Type::ShowAndRotate, "12333333333"}};
    for (const auto& [type, expected] : modes) {
        AniViewButton strip;
        strip.view = makeQuad();
        strip.frames = 4;
        strip.fps = 2;
        strip.type = type;
        strip.SetVisible(true);
        std::string seen;
        // At 2 frames per second a frame lasts half a second, so starting a quarter second in
        // keeps the samples away from the moments of change.
        play.run(0.25);
        while (seen.size() < expected.size()) {
            // The offset is a fraction of the strip: with 4 frames, 0.25 is frame 1 and 0.75 is
            // frame 3.
            seen += std::to_string(engine::roundToInt(strip.view->OffSet().x * 4));
            play.step(31);
        }
        EXPECT_EQ(seen, expected);
        // The rotation is not wrapped at a full turn, so a value below -360 shows that the strip
        // has turned more than once.
        EXPECT_EQ(strip.view->Rotation3d().z < -360, type == Type::ShowAndRotate);
        strip.SetVisible(false);
        play.run(1);
        EXPECT_THAT(strip.view->OffSet(), isAt(0, 0));
    }
}

TEST(Atlas, ReadsFramesAndRefusesWhatIsNoDescription) {
    const harness::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "Atlas");
    // This start leaves the outer object open; each file adds its own ending, and CutUV.json is
    // the bare start and so no valid JSON.
    const std::string frames =
        R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": 256, "h": 128}, "rotated": true}}, )";
    folder.write("Atlas/PlainUV.json", frames + R"("meta": {"size": {"w": 1024, "h": 512}}})");
    folder.write("Atlas/BothUV.json", frames + R"("meta": {"size": {"w": 1, "h": 1, "x": 64, "y": 32}}})");
    folder.write("Atlas/WordsUV.json", frames + R"("meta": {"size": {"w": "wide", "h": 512}}})");
    folder.write("Atlas/CutUV.json", frames);
    harness::Harness play({.resourceFolder = folder.path()});

    const PackedFrame frame = MyOpen::Open("Plain").at("a");
    EXPECT_TRUE(frame.rotated);
    // 256 / 1024 and 128 / 512 both give 0.25. The second coordinate counts from the bottom, so
    // the frame at the top runs from 1 down to 0.75. The rotated flag is kept but does not change
    // the corners.
    EXPECT_THAT(MyOpen::GetUVs(frame), ElementsAre(isAt(0, 1), isAt(0.25f, 1), isAt(0.25f, 0.75f), isAt(0, 0.75f)));
    EXPECT_THAT(MyOpen::GetUVsInverseHorizontal(frame),
                ElementsAre(isAt(0.25f, 1), isAt(0, 1), isAt(0, 0.75f), isAt(0.25f, 0.75f)));
    // Where the size holds x and y as well, they win over w and h.
    EXPECT_THAT(MyOpen::Open("Both").at("a").atlasSize, isAt(64, 32));
    for (const std::string name : {"Words", "Cut", "Missing"}) {
        // The error is announced before the call that logs it. A wrong type, a cut file and a
        // missing one all end in an empty map and not in an exception.
        play.expectError(name + "UV.json");
        EXPECT_TRUE(MyOpen::Open(name).empty());
    }
}

}  // namespace
}  // namespace arkon
