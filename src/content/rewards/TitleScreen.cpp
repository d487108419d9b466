/*
 * Builds the title screen hidden: the menu component and a canvas with a backdrop, a logo, the
 * buttons and a label for the profile. The buttons call the menu directly, while the logo's
 * Entrance calls AnimationsEnd once its spring is over. The menu starts disabled and the canvas
 * inactive, so other code has to switch them on.
 */
#include "content/rewards/TitleScreen.h"

#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "engine/platform/Device.h"
#include "menus/title/MainMenuRK.h"

namespace arkon::content {

using namespace engine;

namespace {

/// Springs its object in whenever it is shown, and then tells the screen.
class Entrance : public Component {
public:
    Binding<> ended;

    void onEnable() override {
        constexpr float kSeconds = 0.8f;
        // Starting from 0 makes a second showing play the same as the first. OutBack overshoots 1
        // before it settles, and ended follows only after the full 0.8 seconds.
        object().setLocalScale(0);
        tweenScale(object(), 1, kSeconds).ease(Ease::OutBack).onComplete(ended);
    }
    // Hiding the object in mid-spring drops the tween, so it cannot run on beside the one that the
    // next showing starts.
    void onDisable() override { killTweens(object()); }
};

void addButtons(MainMenuRK& menu, SceneObject& canvas) {
    constexpr float kBottom = 84;
    Button& play = addButton(canvas, "Play", at(Anchor::Bottom, {0, kBottom}, {540, 190}), ButtonColor::Gold);
    play.onClick = {menu, &MainMenuRK::Play};
    play.object().child("Text").get<Label>()->style = textStyle(TextLook::Title);

    const auto addSide = [&](std::string name, float side, std::string_view icon) -> Button& {
        // At 530 from the centre, a side button of 450 begins at 305, which leaves 35 units to
        // Play with its half width of 270.
        Button& button = addButton(canvas, std::move(name), at(Anchor::Bottom, {side * 530, kBottom + 20}, {450, 140}),
                                   ButtonColor::Blue);
        // The icon ends at 28 + 88 = 116, so the text starts at 124.
        button.object().child("Text").get<CanvasRect>()->setLayout(stretched({124, 8, 30, 18}));
        addIcon(button.object(), "Icon", at(Anchor::Left, {28, 6}, {88, 88}), icon);
        return button;
    };
    addSide("Settings", -1, "Icons/options").onClick = {menu, &MainMenuRK::Options, 0};
    addSide("Profiles", 1, "Icons/profile").onClick = {menu, &MainMenuRK::ProfileButton, 0};
}

void addGameServiceButtons(MainMenuRK& menu, SceneObject& canvas) {
    const glm::vec2 size{132, 132};
    addIconButton(canvas, "Achievements", at(Anchor::TopLeft, {kScreenMargin, -kScreenMargin}, size), ButtonColor::Blue,
                  "Icons/star")
        .onClick = {menu, &MainMenuRK::Achieve, 0};
    addIconButton(canvas, "Leaders", at(Anchor::TopRight, {-kScreenMargin, -kScreenMargin}, size), ButtonColor::Blue,
                  "Icons/trophy")
        .onClick = {menu, &MainMenuRK::Leader, 0};
}

}  // namespace

void buildTitleScreen(SceneObject& root) {
    auto& menu = root.addChild("MainMenu").add<MainMenuRK>();
    menu.setEnabled(false);
    menu.audioClips = {sound("Ui/MenuClose")};
    menu.loadingCanvas = root.child("LoadingCanvas");

    SceneObject& canvas = addCanvas(menu.object(), "TitleCanvas", order::kScreen);
    menu.mainMenuCanvas = canvas;
    addBackdrop(canvas, "Backdrop", "Backdrops/title");
    SceneObject& logo = addIcon(canvas, "Logo", at(Anchor::Top, {0, -30}, {1024, 320}), "Backdrops/logo").object();
    logo.add<Entrance>().ended = {menu, &MainMenuRK::AnimationsEnd};

    addButtons(menu, canvas);
    if (device().platform == Platform::IPhone)
        addGameServiceButtons(menu, canvas);  // No other platform has the service.
    Label& profile = addLabel(canvas, "ProfileLabel", at(Anchor::Bottom, {0, 20}, {1200, 60}), TextLook::Number);
    // Tag-like text in the label is drawn as written instead of being taken as styling.
    profile.richText = false;
    profile.setColor(colors::kPower);
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace arkon::content
