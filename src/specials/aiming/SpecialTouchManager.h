#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "gui/menus/MenuParentNew.h"
#include "specials/aiming/Marks.h"

namespace engine {
class Light;
struct Touch;
}  // namespace engine

namespace arkon {

class AimQuads;
class DamageParent;
class Special;

/// The screen on which a special is aimed, over the paused battle. A tap places a mark or takes one back; Go sends the
/// special's item to every mark, and Cancel gives the charge back.
class SpecialTouchManager : public MenuParentNew {
public:
    static inline engine::Ref<SpecialTouchManager> instance;

    // The scene
    engine::Ref<engine::SceneObject> specialManagerGroup;  ///< With "InfoText", "ButtonGo" and "ButtonCancel".
    engine::Ref<engine::SceneObject> markPreFab;           ///< With the particle systems "Mark" and "MarkV".
    engine::Ref<engine::Light> specialLight;
    engine::Ref<AimQuads> quads;
    float size = 25;  ///< Pixels within which a tap takes a mark back.

    // This aim
    engine::Binding<> cancelAction;  ///< Runs after it has been given up.
    bool isActivated = false;

    void onCreate() override { instance = this; }
    void onUpdate() override;

    using MenuParentNew::Create;
    void Create() override;
    void DestroyElements() override;

    /// Pauses the battle and lets the player place up to `countSpecials` marks for copies of `item`.
    void AddSpecial(Special& spcl, int countSpecials, DamageParent& item);

    /// Marks left to place.
    int Count() const { return count; }
    void SetCount(int value);

    // For the present aim only.
    /// `call` runs on Go, provided that `del` is above 0.
    void SetDelay(float del, engine::Binding<> call);

    /// Go.
    void Activate(int idx);
    void Back(int /*idx*/) { Cancel(); }
    void StopManager() { Cancel(); }
    /// Gives the charge back and leaves the screen.
    void Cancel();
    /// Cancels an aim that the battle's end has overtaken, with no screen to go back to.
    void Abandon();

    /// The edges count as inside.
    static bool CheckPosition(glm::vec2 pos, engine::Rect rectTopLeft);

    /// Starts the marks over for the special that is on the present item's object.
    void AddSpecialObject(engine::SceneObject& obj, int countSpecials);
    /// `call` runs when the first mark is placed.
    void SetOnReady(engine::Binding<> call);
    void SetBackAction(engine::Binding<> goBackAction) { cancelAction = std::move(goBackAction); }

private:
    enum Clip { MarkPlaced, MarkTakenBack };

    void LoadSprites() override;
    void BeginAim(int countSpecials);
    void LightField() const;
    std::string InfoLine() const;

    void ServeTouch(const engine::Touch& touch);
    bool TakeBackMarkAt(glm::vec2 position);
    void PlaceMarkAt(glm::vec2 position);
    void Ready();
    void NotReady();
    void EnableGo(bool enabled) const;

    void TurnOffArkon();
    void TurnArkonOn();
    static void ResumeBattle();
    void LaunchInTurn() const;
    void DropAtOnce() const;

    engine::Ref<Special> sp;
    engine::Ref<DamageParent> specialItem;
    std::vector<Marks> marks;
    int count = 0;
    bool isReady = false;
    std::string infoText;
    float delay = 0;
    engine::Binding<> doOnGo, playOnGoReady;
};

}  // namespace arkon
