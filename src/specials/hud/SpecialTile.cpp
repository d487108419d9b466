/*
 * Fills in the widgets of one special's tile and animates its entrance. The constructor looks the
 * widgets up once, and Show then copies the special's state into them. The cover bar doubles as
 * state: IsUncovered reads back what the last Show wrote, so its answer is as old as that call.
 */
#include "specials/hud/SpecialTile.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/tween/Tween.h"
#include "specials/Special.h"
#include "specials/hud/Percent.h"

namespace arkon {

namespace {

constexpr float kEntryScale = 0.85f;
constexpr float kEntrySeconds = 0.25f;
constexpr float kSecondsPerTurn = 0.05f;

}  // namespace

// The names and the widget types are a contract with the layout, on the pad as in the grid. Inside
// the initialisers `views` is the parameter, not the member.
SpecialTile::SpecialTile(engine::SceneObject& views)
    : button(views.child("Button").get<engine::Button>()),
      views(views),
      levelBgObject(views.child("LevelBg")),
      nameText(views.child("NameLabel").get<engine::Label>()),
      levelText(views.child("Level").get<engine::Label>()),
      accessText(views.child("AccessLabel").get<engine::Label>()),
      backgroundImage(views.child("BackgroundImage").get<engine::Image>()),
      blackFrameBar(views.child("BlackBar").get<engine::ValueBar>()),
      lockShade(views.child("LockShade")) {}

void SpecialTile::Show(const Special& special, std::string level) const {
    nameText->text = special.viewName;
    backgroundImage->sprite = {.texture = special.icon};

    // Worked out before `level` is moved into the label below, after which its content can't be
    // relied on.
    const bool showsLevel = special.bought && !level.empty();
    levelBgObject->setActive(showsLevel);
    levelText->object().setActive(showsLevel);
    levelText->text = std::move(level);

    accessText->object().setActive(!special.bought);
    accessText->text = Localization::GetString("Upgrades", "upgradeNeedToBuyText");
    // A `percentage` of 0.3 leaves kFull - 30 of the cover. The cut toward zero makes 0.999 count
    // as 99, so the cover doesn't vanish early. An unbought special stays wholly covered.
    blackFrameBar->setValue(engine::ValueBar::kFull - (special.bought ? PercentOf(special.percentage) : 0));
    lockShade->setActive(!special.bought);
}

bool SpecialTile::IsUncovered() const {
    return blackFrameBar->value() == 0;
}

void SpecialTile::PopIn(int turn) const {
    // A tile may be shown again in the middle of its entrance; the old tween must not pull at the
    // scale that is set next.
    engine::killTweens(*views);
    views->setLocalScale(kEntryScale);
    // Unscaled time lets the tile move while game time stands still. Turn 3 waits 0.15 seconds at
    // the small scale and is done at 0.4.
    engine::tweenScale(*views, 1.0f, kEntrySeconds)
        .ease(engine::Ease::OutBack)
        .unscaled()
        .delay(static_cast<float>(turn) * kSecondsPerTurn);
}

}  // namespace arkon
