/*
 * Decides whether a tutorial is due, shows it over the hub and takes it away again. ShowTutorial
 * leads to a check of the stored flag and the level; a tutorial that passes goes through Open, and
 * its flag is saved right after. A Hide method hands Close the method to run once the window has
 * shrunk, and that one ends in Unload. The list of loaded images links the two ends: LoadSprite
 * fills it and UnloadSprites empties it.
 */
#include "menus/tutorial/TutorialCenter.h"

#include <array>

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/upgrade/UpgradeMenuRK.h"

namespace arkon {
namespace {

using engine::Ease;
using engine::Image;
using engine::Loop;
using engine::SceneObject;

constexpr std::string_view kWelcomeKey = "welcomeTextComplete";
constexpr std::string_view kSpecialsKey = "TutorialSpecialsComplete";

// Seconds.
constexpr float kAppearTime = 0.7f;
// Counted from the opening; with the fade of 0.7 seconds, the close button takes presses after
// 5.7.
constexpr float kReadingTime = 5;
constexpr float kLampSwingTime = 1.5f;
constexpr float kBlinkTime = 2;
constexpr float kFanOutDelay = 1.3f;
constexpr float kShadeOutTime = 0.5f;
constexpr float kShrinkTime = 0.3f;

constexpr float kShadeAlpha = 0.7f;
constexpr float kSmallScale = 0.8f;
constexpr float kClosedScale = 0.7f;
constexpr float kFanStep = 20;
const glm::vec3 kTabletLightningShape{7, 2, 1};

/// The air strike, the freeze and the storm, among the upgrade screen's icons.
constexpr std::array kShownSpecials{std::pair{"Special1", 0}, std::pair{"Special2", 5}, std::pair{"Special3", 8}};

/// Keeps the close button out of sight and reach until there has been time to read.
void GuardClose(engine::Button& button) {
    button.setEnabled(false);
    const auto fadeIn = [](engine::Graphic& part) {
        // Transparent at once, since the tween only starts after the delay.
        part.setColor(engine::withAlpha(engine::kWhite, 0));
        return engine::tweenAlpha(part, 1, kAppearTime).ease(Ease::Linear).delay(kReadingTime);
    };
    fadeIn(*button.object().get<Image>());
    // The picture and its label fade in step, so the end of one serves for both. The button is
    // captured by reference and has to outlive the wait.
    fadeIn(Find<engine::Label>(button.object(), "Text")).onComplete([&button] { button.setEnabled(true); });
}

}  // namespace

void TutorialCenter::DoLocalize() {
    if (!BeginLocalize()) return;
    SetText(*welcomePanel, "WelcomeText", Localization::GetString("Tutorials", "welcomeText"));
    SetText(*specialsPanel, "TutorialText", Localization::GetString("Tutorials", "tutorialSpecials"));
}

void TutorialCenter::ShowTutorial(TutorialsType type) {
    tutorialsType = type;
    if (type == TutorialsType::welcome) ShowWelcome();
    if (type == TutorialsType::specials) ShowSpecials();
}

void TutorialCenter::ShowWelcome() {
    // A level equal to welcomeBeforelevel still counts: with 3, the welcome opens at level 3 and
    // not at 4.
    if (engine::store().getInt(kWelcomeKey) != 0 || Level::instance->levelNumber > welcomeBeforelevel) return;
    StartWelcome();
    engine::store().setInt(kWelcomeKey, 1);
    Prefs::Save();
}

void TutorialCenter::ShowSpecials() {
    // Too low a level returns before the flag is set, so a later call can still open the tutorial.
    if (Prefs::GetIntOr(kSpecialsKey, 0) != 0 || Level::instance->levelNumber < specialShowlevel) return;
    ShowSpecialsTutorial();
    Prefs::SetInt(kSpecialsKey, 1);
    Prefs::Save();
}

void TutorialCenter::StartWelcome() {
    Open(*welcomePanel);
    // Phones keep the extent the particle system already has.
    if (TextureSelector::IsPhone()) return;
    Find<engine::ParticleSystem>(*welcomePanel, "LightningTrails").settings.extent = kTabletLightningShape;
}

void TutorialCenter::ShowSpecialsTutorial() {
    Open(*specialsPanel);
    FanOutSpecials();

    Image& pointer = Find<Image>(*specialsPanel, "Specials");
    LoadSprite(pointer, "/NewTransitionMenu/GlobalMenu/SpecialsIconH");
    // Lies exactly over the hub's own button, so the hub's canvas has to be in place before this
    // opens.
    pointer.object().setPosition(TransitionMenuRK2::instance->transitionMenuCanvas->child("SpecialsButton").position());
    pointer.setAlpha(0.5f);
    engine::tweenAlpha(pointer, 1, kBlinkTime).ease(Ease::Linear).loop(Loop::BackAndForth);
}

void TutorialCenter::FanOutSpecials() const {
    const glm::vec3 stack = specialsPanel->child(kShownSpecials.front().first).localPosition();
    // Used before it grows, so the first card stays put: the three end at 0, 20 and 40 from the
    // stack.
    float x = stack.x;
    for (const auto& [name, special] : kShownSpecials) {
        SceneObject& card = specialsPanel->child(name);
        // Borrowed from the upgrade screen and set without LoadSprite, so UnloadSprites doesn't
        // release it with the tutorial's own pictures.
        card.get<Image>()->sprite = UpgradeMenuRK::instance->sprites.at(special);
        card.setLocalPosition(stack);
        engine::tweenLocalPosition(card, engine::Axis::X, x, kAppearTime).ease(Ease::OutBack).delay(kFanOutDelay);
        x += kFanStep;
    }
}

void TutorialCenter::Open(SceneObject& panel) {
    // Has to come first: it hides the panels and releases the images that the lines below show and
    // load.
    Unload();
    DoLocalize();
    tutorialPanel->setActive(true);
    panel.setActive(true);

    Image& shade = Find<Image>(*tutorialPanel, "Background");
    shade.setAlpha(0);
    engine::tweenAlpha(shade, kShadeAlpha, kAppearTime);

    SceneObject& window = panel.child("PanelBg");
    LoadSprite(*window.get<Image>(), "/NewTransitionMenu/Tutorial/TutorialPanel");
    window.setLocalScale(kSmallScale);
    engine::tweenScale(window, 1, kAppearTime).ease(Ease::OutBack);

    SceneObject& lamp = window.child("Lamp");
    LoadSprite(*lamp.get<Image>(), "/NewTransitionMenu/Tutorial/Lamp");
    // The endless swing may have been cut off at any size the last time, so it starts again from
    // 1.
    lamp.setLocalScale(1);
    engine::tweenScale(lamp, kSmallScale, kLampSwingTime).ease(Ease::Linear).loop(Loop::BackAndForth);

    LoadSprite(Find<Image>(window, "Button"), "/NewTransitionMenu/Tutorial/TutorialButton");
    GuardClose(Find<engine::Button>(window, "Button"));

    TransitionMenuRK2::instance->HideArkonModelGlow();
    CommonResources::Play(EffectSound::Tutorial);
}

void TutorialCenter::HideWelcome() {
    Close(*welcomePanel, &TutorialCenter::UnloadWelcome);
}

void TutorialCenter::UnloadWelcome() {
    Unload();
    TransitionMenuRK2::instance->ShowArkonModelGlow();
}

void TutorialCenter::HideSpecialTutorial() {
    // The glow comes back as the window starts to shrink, while after the welcome it waits until
    // the panel is gone.
    TransitionMenuRK2::instance->ShowArkonModelGlow();
    Close(*specialsPanel, &TutorialCenter::UnloadSpecialsTutorial);
}

void TutorialCenter::Close(SceneObject& panel, void (TutorialCenter::*whenClosed)()) {
    engine::tweenAlpha(Find<Image>(*tutorialPanel, "Background"), 0, kShadeOutTime);
    // Unloading waits for the end of the shrinking, because it hides the panels and releases the
    // window's picture.
    engine::tweenScale(panel.child("PanelBg"), kClosedScale, kShrinkTime)
        .ease(Ease::InBack)
        .onComplete([this, whenClosed] { (this->*whenClosed)(); });
}

void TutorialCenter::LoadSprite(Image& image, std::string_view path) {
    image.sprite = engine::Sprite::load(MenuParentNew::MenuPath(path));
    loadedImages.emplace_back(image);
}

void TutorialCenter::UnloadSprites() {
    // The list is emptied before the loop, so a second call finds nothing to release.
    for (const auto& image : std::exchange(loadedImages, {})) {
        // The window and the lamp are scaled through their objects, and the lamp's swing would
        // otherwise loop without end.
        engine::killTweens(image->object());
        image->sprite.unload();
    }
}

void TutorialCenter::Unload() {
    // Ends the fades, among them the pointer's endless blinking, before the pictures go.
    for (const auto& graphic : tutorialPanel->getAllInTree<engine::Graphic>()) engine::killTweens(*graphic);
    UnloadSprites();
    for (const auto& panel : {welcomePanel, specialsPanel, tutorialPanel}) panel->setActive(false);
}

}  // namespace arkon
