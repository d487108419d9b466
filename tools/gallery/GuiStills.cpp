/*
 * Arranges the GUI's pictures: the yes/no window in its various uses, and two sheets of quads and
 * widgets in captioned frames. Each window still is an opening function wrapped by windowStill(),
 * which builds the stage, sets the language, opens the shared window and lets it run briefly. The
 * sheets build the same stage and then place their pieces directly, in pixels from the top left,
 * with a rectangle's position at its centre. A larger z lies farther back.
 */
#include "content/ui/Widgets.h"
#include "engine/render/Material.h"
#include "gallery/Still.h"
#include "gui/menus/YesNoWindow.h"
#include "gui/quads/AniViewButton.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/TiltingQuads.h"
#include "gui/quads/TransitionBarController.h"
#include "gui/quads/UIButtonPressableAtlas.h"
#include "gui/quads/UIPlaneMask.h"
#include "support/GuiStage.h"

namespace {

using namespace arkon;
using engine::Rect;
using gallery::On;
using harness::Harness;
using harness::picture;

void setUpBackdrop() {
    harness::setUpGui();
    content::addBackdrop(content::addCanvas(engine::sceneRoot(), "Backdrop", content::order::kBackdrop), "Picture",
                         "Backgrounds/BackgroundMain169");
}

using Language = Localization::Languages;

/// The window over the title's backdrop, with its words in `language`.
gallery::Still windowStill(const std::string& name, void (*open)(YesNoWindow&), Language language = Language::English) {
    // Captured by value, because the still keeps this function and calls it after windowStill()
    // has returned.
    const auto arrange = [open, language](Harness& play) {
        setUpBackdrop();
        // Comes before the window is opened, since the opening functions fetch their words in the
        // current language. It is set for English too, so the result doesn't depend on what was
        // chosen earlier.
        Localization::SetLanguage(language);
        open(*YesNoWindow::instance);
        play.run(0.3);
    };
    return {"window-" + name, arrange, On::Both};
}

std::string common(std::string_view word) {
    return Localization::GetCommonString(word);
}

void askQuestion(YesNoWindow& window) {
    window.Create({}, {}, std::string("Repair the tower for $1,250?"));
    window.ShowMessage();
}

void askInRussian(YesNoWindow& window) {
    // Written out here rather than looked up, so this function is paired with the Russian language
    // in the topic below. Its length also shows how the window wraps a long question.
    window.Create({}, {},
                  std::string("Удалить этот профиль? Весь его прогресс и все купленные улучшения будут потеряны."));
    window.ShowMessage();
}

void giveNotice(YesNoWindow& window) {
    window.CreateYesOnly({}, Localization::GetString("ProfileMenu", "errorCreate"));
    window.ShowMessage();
    window.SetYesText(common("ok"));
}

void refuse(YesNoWindow& window) {
    window.Create({}, Localization::GetString("PopoutMenu", "notEnoughMoney"));
    window.ShowMessage();
    // The answer that is left here is the No button, so that one gets the "ok", unlike in
    // giveNotice().
    window.SetNoText(common("ok"));
}

void askName(YesNoWindow& window) {
    window.Create({}, false, {}, "", {});
    window.ShowNameEntry(Localization::GetString("ProfileMenu", "yourName"));
    window.SetYesText(common("ok"));
    window.SetNoText(common("cancel"));
    // No name has been entered yet. askFirstName() fills the field instead and leaves its button
    // enabled.
    window.SetYesEnabled(false);
}

void askFirstName(YesNoWindow& window) {
    window.CreateYesOnly({}, "");
    window.ShowNameEntry(Localization::GetString("ProfileMenu", "yourName"));
    window.SetYesText(common("ok"));
    // The language was set by windowStill() just before, so the sample name matches the window's
    // words.
    window.inputField->setText(Localization::GetLanguage() == Language::Russian ? "Командир" : "Commander");
}

GUIPlaneController& addBlock(Rect rect, unsigned color, float z) {
    GUIPlaneController& block = GUIPlaneController::Create(rect, nullptr);
    block.SetMainColor(engine::rgb(color));
    block.SetZ(z);
    return block;
}

/// Shows the rectangle, with a line one pixel wide just outside it, and captions it.
Rect framed(Rect rect, std::string_view caption) {
    // Two pixels larger around the same centre, which leaves one pixel on each side, and one step
    // farther back so that the fill covers the rest.
    addBlock({rect.x, rect.y, rect.width + 2, rect.height + 2}, 0x8AEFFF, 202);
    addBlock(rect, 0x16233F, 201);
    // The caption is centred 18 pixels under the lower edge: at y 228 for a frame 160 high at y
    // 130. The width of 1000 keeps it on one line.
    Text3D::CreateText({rect.x, rect.y + rect.height / 2 + 18, 1000, 0}, caption, 40);
    // Handed back unchanged, so that a call can stand in for the rectangle of the piece that the
    // frame surrounds.
    return rect;
}

void showQuads(Harness& play) {
    setUpBackdrop();
    for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(1, 1)}) {
        // Twice the centre is the full screen. Squares of 20 pixels with their middles 10 from the
        // edges touch the corners: on a screen 960 wide, x is 10 or 950.
        const glm::vec2 center = 10.0f + corner * (UICamera::Center() * 2.0f - 20.0f);
        addBlock({center.x, center.y, 20, 20}, 0xFFC933, 100);
    }
    const TexturePtr tile = picture("NewUpgradeMenu/New/Specials/AirstrikeSpecial");
    GUIPlaneController::Create(framed({150, 130, 160, 160}, "160 x 160 at 150, 130"), tile);
    GUIPlaneController::Create(framed({390, 130, 160, 160}, "half transparent"), tile).SetAlpha(0.5f);
    GUIPlaneController::Create(framed({630, 130, 160, 160}, "turned by 30"), tile).SetRotation3d({0, 0, 30});
    GUIPlaneController::Create(framed({870, 130, 160, 160}, "tiled twice"), tile).SetTile({2, 2});

    const TexturePtr up = picture("Buttons/greenButton");
    const TexturePtr down = picture("Buttons/greenButtonPressed");
    UIButtonPressAble::Create(framed({170, 360, 200, 100}, "released"), up, {}, down);
    UIButtonPressAble::Create(framed({170, 540, 200, 100}, "held"), up, {}, down);
    // Pressed on the middle of the second button and not lifted here, so that button shows its
    // other picture while the first stays released.
    play.fingerDown(harness::fromTop(170, 540));

    const Rect english = framed({480, 450, 280, 280}, "wrapped at 280");
    Text3D::CreateText(english, "Touch an enemy and the tower strikes it with lightning.", 70);
    const Rect russian = framed({810, 450, 280, 280}, "aligned left");
    Text3D::CreateText(russian, "Коснитесь врага, и башня ударит в него молнией.", 70)
        .SetAlignment(engine::TextMesh::Alignment::Left);
}

void showBar(Rect rect, float value, TransitionBarController& bar) {
    // Three blocks on the same rectangle, told apart by depth: the green one in front, the red
    // behind it and the dark one at the back.
    bar.backBar = addBlock(rect, 0x0A1226, 103);
    bar.redBar = addBlock(rect, 0xC03030, 102);
    bar.foreBar = addBlock(rect, 0x4FC040, 101);
    // Sits left of the bar with a gap of 8 pixels: for a bar 380 wide at x 330, the icon covers 68
    // to 132 and the bar starts at 140.
    bar.icon = GUIPlaneController::Create({rect.x - rect.width / 2 - 40, rect.y, 64, 64}, picture("Icons/life"));
    bar.output = Text3D::CreateText(rect, "", 56);
    // Comes last, when all the parts of the bar are in place. The maximum is 200, so 150 is three
    // quarters and 38 just under a fifth.
    bar.SetValues(value, 200);
}

void showWidgets(Harness& play) {
    setUpBackdrop();
    const TexturePtr tile = picture("NewUpgradeMenu/New/Specials/StormSpecial");
    UIPlaneMask::Create(framed({150, 130, 160, 160}, "masked"), tile, picture("Icons/star"));

    // All three share one rectangle and differ only in depth, so any distance between them in the
    // picture comes from the tilt fed in below.
    for (const float z : {100.0f, 70.0f, 40.0f}) {
        UIPlaneAcceleratable::Create({370, 130, 90, 90}, picture("Icons/money"), *YesNoWindow::instance).SetZ(z);
    }
    framed({390, 130, 160, 160}, "tilted, at three depths");
    engine::input().feedAcceleration({0.9f, 0.4f, 0});

    const MaterialPtr atlas = engine::Material::make(engine::Shader::Unlit, "NewMenuFinal/Textures/Backdrops/title");
    // A square of 600 pixels cut from the middle of the picture's width. Being square, it fits the
    // 160 x 160 frames without being stretched.
    const PackedFrame tower{.frame = {660, 300, 600, 600}, .atlasSize = {1920, 1080}};
    UIButtonPressableAtlas::Create(framed({630, 130, 160, 160}, "atlas button"), tower, atlas, {}, tower, {}, {});
    GUIPlaneController::Create(framed({870, 130, 160, 160}, "mirrored frame"), tower, atlas, true);

    TransitionBarController full;
    TransitionBarController low;
    showBar({330, 380, 380, 44}, 150, full);
    showBar({330, 480, 380, 44}, 38, low);

    AniViewButton strip;
    strip.view =
        GUIPlaneController::Create(framed({750, 430, 160, 200}, "a strip's last frame"), picture("Backdrops/logo"));
    strip.frames = 4;
    strip.fps = 10;
    strip.type = AniViewButton::AniViewButtonType::Show;
    // One of the four frames side by side, so the width must stay 1 / frames.
    strip.view->SetTile({0.25f, 1});
    strip.Play();
    // Four frames at 10 per second take 0.4 s, so the strip has reached its last one by now. The
    // bars and the strip are locals, so this time has to pass before the function returns.
    play.run(0.8);
}

// Openers that look up their words serve both languages, while the two questions have fixed text
// and an opener each.
const gallery::Topic kTopic{{"loading", [](Harness& play) { play.run(1.1); }, On::Both, true},
                            windowStill("question", askQuestion),
                            windowStill("question-russian", askInRussian, Language::Russian),
                            windowStill("notice", giveNotice),
                            windowStill("notice-russian", giveNotice, Language::Russian),
                            windowStill("refusal", refuse),
                            windowStill("refusal-russian", refuse, Language::Russian),
                            windowStill("name", askName),
                            windowStill("name-russian", askName, Language::Russian),
                            windowStill("first-name", askFirstName),
                            windowStill("first-name-russian", askFirstName, Language::Russian),
                            {"quads", showQuads, On::Both},
                            {"quads-widgets", showWidgets, On::Both}};

}  // namespace
