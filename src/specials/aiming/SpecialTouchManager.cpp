/*
 * Runs one aim from opening to launch. AddSpecial opens the screen, stores the special and its
 * item, pauses the battle and lights the field. Taps then add and remove marks, with `count`
 * falling and rising to match, and Go is enabled while there is at least one mark. Activate closes
 * the screen, resumes the battle and sends the items, while Cancel removes the marks and resumes
 * without sending anything. The marks and the special outlive the screen, because the launch needs
 * them after DestroyElements.
 */
#include "specials/aiming/SpecialTouchManager.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "battle/world/LightController.h"
#include "battle/world/LocationController.h"
#include "core/Tags.h"
#include "core/app/GUIMain.h"
#include "core/localization/Localization.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Light.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "gui/animations/ButtonAnimation.h"
#include "gui/menus/Elements.h"
#include "gui/quads/UICamera.h"
#include "specials/Special.h"
#include "specials/aiming/AimQuads.h"
#include "specials/aiming/ISpecialTouchable.h"
#include "specials/aiming/SpecialActivator.h"
#include "specials/hud/LevelUIController.h"
#include "specials/items/MineScript.h"

namespace arkon {

constexpr float kLaunchInterval = 0.2f;  ///< Seconds of game time from one item to the next.

// The screen

void SpecialTouchManager::LoadSprites() {
    // DestroyElements empties these pictures, so they have to be filled again before the next
    // Build.
    AimQuads::Pictures& pictures = quads->pictures;
    pictures = {.cancel = LoadSprite("/Buttons/button_blueBig"),
                .cancelPressed = LoadSprite("/Buttons/button_orangeBig2"),
                .goDisabled = LoadSprite("/Buttons/go_special_disabled"),
                .goEnabled = LoadSprite("/Buttons/go_special_enabled"),
                .gear = LoadSprite("/Buttons/go_special_gear"),
                .outline = LoadSprite("/Buttons/go_special_outline"),
                .goPressed = LoadSprite("/Buttons/go_special_highlighted")};
    LoadSprite(Find<engine::Image>(*specialManagerGroup, "ButtonCancel"), "/Buttons/blueButton");
}

void SpecialTouchManager::Create() {
    if (!BeginCreate()) return;
    // InfoLine puts this text before the count, so it is set before the lines below ask for it.
    infoText = Localization::GetString("SpecialTutorial", "specialTouchMenu");
    specialManagerGroup->setActive(true);
    SetText(*specialManagerGroup, "ButtonCancel/Text", Localization::GetCommonString("cancel"));
    SetText(*specialManagerGroup, "InfoText", InfoLine());
    EnableGo(false);
    quads->Build(buttonDistanse + UICamera::distanseUI, {*this, &SpecialTouchManager::Activate},
                 {*this, &SpecialTouchManager::Back}, InfoLine());

    // The last aim's callbacks are dropped here, so SetDelay, SetOnReady and SetBackAction take
    // effect only when called after the screen has opened.
    doOnGo = playOnGoReady = cancelAction = {};
    delay = 0;
    isReady = false;
    LevelUIController::instance->DisableButtons();
    isActivated = true;
    EndCreate();
}

void SpecialTouchManager::DestroyElements() {
    if (!create) return;
    EnableGo(false);
    specialManagerGroup->setActive(false);
    // The quads go first and their pictures after them, since the quads are still showing those
    // pictures.
    quads->Remove();
    quads->pictures = {};
    UIAnimation::StopAllCalls(*this);

    specialLight->setEnabled(false);
    // The location's own intensity comes back only if the level does not report a light-changing
    // special at work.
    if (!Level::instance->ChangeLightSpecialIsWork()) LightController::SetIntensityWithLocation();
    LevelUIController::instance->ActivateButtons();
    isActivated = false;
    EndDestroy();
}

void SpecialTouchManager::AddSpecial(Special& spcl, int countSpecials, DamageParent& item) {
    Create();
    specialItem = item;
    sp = spcl;
    BeginAim(countSpecials);
    LightField();
}

// The item must already have been set by AddSpecial. The screen is not opened again and the light
// stays as it is.
void SpecialTouchManager::AddSpecialObject(engine::SceneObject& /*obj*/, int countSpecials) {
    sp = specialItem->object().get<Special>();
    BeginAim(countSpecials);
}

void SpecialTouchManager::BeginAim(int countSpecials) {
    SetCount(countSpecials);
    TurnOffArkon();
    // Neither Go nor Cancel empties the list, so the last aim's marks are dropped here.
    marks.clear();
}

void SpecialTouchManager::LightField() const {
    // A special without this interface is aimed too, but leaves the light and the ground as they
    // are.
    const auto look = sp.as<ISpecialTouchable>();
    if (!look) return;
    if (look->HasColorEffect()) {
        specialLight->setEnabled(true);
        specialLight->color = look->ColorEffect();
        LightController::SetIntensity(LightController::specialIntensity);
    }
    if (look->BumpTex())
        Level::instance->location->get<LocationController>()->SetTex(look->BumpTex(), look->BumpTex2());
}

void SpecialTouchManager::SetCount(int value) {
    count = value;
    // The count can be set while the screen is closed, and then there is no text to update.
    if (create) SetText(*specialManagerGroup, "InfoText", InfoLine());
}

std::string SpecialTouchManager::InfoLine() const {
    return fmt::format("{} : {}", infoText, count);
}

void SpecialTouchManager::SetDelay(float del, engine::Binding<> call) {
    // The value is only compared with 0 when Go is pressed. Nothing here waits for that long.
    delay = del;
    doOnGo = std::move(call);
}

void SpecialTouchManager::SetOnReady(engine::Binding<> call) {
    playOnGoReady = std::move(call);
    engine::logInfo("SetOnReady");
}

// Marking

void SpecialTouchManager::onUpdate() {
    const engine::Input& input = engine::input();
    if (!input.touches().empty()) {
        // Only the first finger is served, and the mouse is not looked at while the screen is
        // touched.
        ServeTouch(input.touches().front());
    } else if (input.pressed(engine::Key::RightMouse) && !TakeBackMarkAt(input.mousePosition())) {
        PlaceMarkAt(input.mousePosition());
    }
    // The marks may outlast the screen and its quads, so the list alone does not show that there
    // is a gear to turn.
    if (create && !marks.empty()) quads->TurnGear();
}

void SpecialTouchManager::ServeTouch(const engine::Touch& touch) {
    if (engine::isFingerOverCanvas(touch.fingerId)) return;
    // Only the moment a single tap begins counts. Without this test a resting finger would place a
    // mark in one frame and take it back in the next, since it lies 0 pixels from it.
    if (touch.tapCount != 1 || touch.phase != engine::TouchPhase::Began) {
        if (touch.tapCount != 2 || marks.empty()) engine::logInfo("Triple!");
    } else if (TakeBackMarkAt(touch.position)) {
        engine::logInfo("RemoveMark");
    } else {
        PlaceMarkAt(touch.position);
    }
}

bool SpecialTouchManager::TakeBackMarkAt(glm::vec2 position) {
    const auto found =
        std::ranges::find_if(marks, [&](const Marks& placed) { return glm::distance(placed.mark, position) < size; });
    if (found == marks.end()) return false;

    PlayClip(MarkTakenBack);
    // The visual or mine has to be removed before the erase, which invalidates `found`.
    found->Remove();
    marks.erase(found);
    SetCount(count + 1);
    if (marks.empty()) NotReady();
    return true;
}

void SpecialTouchManager::PlaceMarkAt(glm::vec2 position) {
    // Touches are measured from the bottom, the buttons from the top: on a screen 1080 pixels
    // high, a y of 100 becomes 980.
    const glm::vec2 fromTop{position.x, static_cast<float>(engine::device().height) - position.y};
    if (count <= 0 || quads->IsOnButton(fromTop)) return;

    // A mine is laid as itself, so the player sees the real item. Other items get the mark visual,
    // in the special's look if it has one.
    const auto mine = specialItem.as<MineScript>();
    Marks placed = mine ? Marks(position, *mine) : Marks(position, sp.as<ISpecialTouchable>().get());
    // A point with nothing to mark costs nothing, because the count falls only after this test.
    if (!placed.set) return;
    marks.push_back(std::move(placed));
    PlayClip(MarkPlaced);
    SetCount(count - 1);
    Ready();
}

// Both arguments must be measured from the same corner. A rect at 10 that is 100 wide takes in x
// from 10 to 110.
bool SpecialTouchManager::CheckPosition(glm::vec2 pos, engine::Rect rectTopLeft) {
    const auto [x, y, width, height] = rectTopLeft;
    return pos.x >= x && pos.x <= x + width && pos.y >= y && pos.y <= y + height;
}

void SpecialTouchManager::Ready() {
    // Called for every mark placed, but only the first gets past this line. If all marks are taken
    // back, the next one runs the callback again.
    if (isReady) return;
    quads->ShowReady();
    playOnGoReady();
    isReady = true;
    engine::logInfo("Special setup Ready");
    EnableGo(true);
}

void SpecialTouchManager::NotReady() {
    if (!isReady) return;
    quads->ShowNotReady();
    isReady = false;
    engine::logInfo("Special setup Not Ready");
    EnableGo(false);
}

// This serves the canvas's Go button, which is separate from the quads' one. Ready and NotReady
// change both so that they stay in step.
void SpecialTouchManager::EnableGo(bool enabled) const {
    SetButtonEnabled(Find<engine::Button>(*specialManagerGroup, "ButtonGo"), enabled);
    auto& pulse = Find<ButtonAnimation>(*specialManagerGroup, "ButtonGo");
    if (enabled)
        pulse.MakeLeaving();
    else
        pulse.StopLeaving();
}

// Going and giving up

void SpecialTouchManager::Activate(int /*idx*/) {
    if (!create) return;  // Another finger was on Cancel.
    engine::logInfo("Activate!!!!!!!!!!!!!!!!!");
    // The screen closes before the callback and the launch. It leaves `sp`, `specialItem`,
    // `marks`, `delay` and `doOnGo` alone, so all of them can still be used below.
    DestroyElements();
    LevelUIController::instance->StartUpdareHotSpecials();
    if (delay > 0) doOnGo();
    TurnArkonOn();
}

void SpecialTouchManager::Cancel() {
    if (!create) return;
    // The special gives up its charge while the aim is still whole. The marks go next, then the
    // battle and the game's own screen return, and the caller's action runs after that.
    sp->CancelSpecial();
    for (const Marks& placed : marks) placed.Remove();
    ResumeBattle();
    DestroyElements();
    GUIMain::SetScreenSettings(GUIMain::Screens::GameScreen);
    cancelAction();
    sp->StopSound();
}

void SpecialTouchManager::Abandon() {
    // Cancel would run the action near its end, so it has to be emptied beforehand.
    cancelAction = {};
    Cancel();
}

void SpecialTouchManager::TurnOffArkon() {
    setEnabled(true);
    Level::instance->setEnabled(false);
    GUIMain::SetPause();  // This stops the tower and its touch firing.
    // Game time stands still in the pause, so the screen's animations need real time to run at
    // all.
    engine::setTweensUnscaledByDefault(true);
    engine::logInfo("Arkon Off");
}

void SpecialTouchManager::ResumeBattle() {
    Level::instance->setEnabled(true);
    // The aiming screen's tweens ran on real time; the battle's keep game time.
    engine::setTweensUnscaledByDefault(false);
    GUIMain::SetUnPause();  // This wakes the tower, unless it has fallen.
}

void SpecialTouchManager::TurnArkonOn() {
    engine::logInfo("ArkonOn");
    // The battle has to run again before the launch, because the items are released by game time.
    ResumeBattle();
    sp->StopSound();

    // Three cases: a special with a look of its own sends its items one after another, a mine
    // already lies in its place, and anything else is dropped on all marks together.
    if (sp.as<ISpecialTouchable>())
        LaunchInTurn();
    else if (!specialItem.as<MineScript>())
        DropAtOnce();
    // For mines this is the launch itself, since it arms them. For the others it takes the visuals
    // away.
    for (const Marks& placed : marks) placed.RemoveTarget();
}

void SpecialTouchManager::LaunchInTurn() const {
    engine::SceneObject& holder = engine::createObject("SpecialItemActivator");
    holder.setTag(tags::kWeapon);
    auto& activator = holder.add<SpecialActivator>();

    float turn = 0;
    for (const Marks& placed : marks) {
        if (const auto point = placed.AimedPoint()) {
            DamageParent& item = engine::instantiate(*specialItem);
            // The item gets its target while still active. Add then switches it off until its
            // turn.
            item.ShootToTarget(*point);
            activator.Add(item.object(), turn);
        }
        // The turn passes even for a mark with no point under it, so the later items keep their
        // times.
        turn += kLaunchInterval;
    }
    // With three marks the items go at 0, 0.2 and 0.4 seconds and the holder at 0.6, one interval
    // after the last release.
    activator.RemoveAfter(turn);
}

// All items appear in the same call, each at its point. A mark with nothing under it is skipped.
void SpecialTouchManager::DropAtOnce() const {
    for (const Marks& placed : marks) {
        if (const auto point = placed.AimedPoint()) engine::instantiate(*specialItem, {.position = point});
    }
}

}  // namespace arkon
