// The moments of machines and flyers that come before their first hit.

#include "core/localization/Localization.h"
#include "gallery/Still.h"
#include "support/Battle.h"
#include "support/Hurting.h"

namespace {

using namespace harness;

/// Puts six of a kind on the field, `interval` seconds apart, and shows them `lastAge` seconds after the last.
void showStages(Harness& play, std::string_view path, float fromWall, double interval, double lastAge) {
    startProvingGround(play);
    play.run(4);
    for (int i = 0; i < 6; ++i) {
        // The first unit comes without a wait, so at the picture the last is `lastAge` old and the
        // first is five intervals older: for the cart 5 * 0.6 + 1.5 = 4.5 seconds.
        if (i > 0) play.run(interval);
        // x goes from 170 down to -170 in steps of 68, and the sides of z = 100 alternate: with
        // `fromWall` at 190 the units stand at z = 290 and z = -90.
        const Unit unit = putUnit(path, {170 - 68 * i, 100 + (i % 2 == 0 ? fromWall : -fromWall)});
        // Looks straight across at z = 100, at its own x and height, so the unit turns without
        // tilting.
        unit->object().lookAt({unit->Position().x, unit->Position().y, 100});
    }
    play.run(lastAge);
}

gallery::Still stages(std::string name, std::string_view path, float fromWall, double interval, double lastAge,
                      arkon::Localization::Languages language = arkon::Localization::Languages::English) {
    // The lambda runs after this call has returned, so it copies its arguments. Of `path` it
    // copies only the view, so the text itself must outlive the still, as the literals below do.
    return {std::move(name),
            [=](Harness& play) {
                finishBoot(play);
                arkon::Localization::SetLanguage(language);
                showStages(play, path, fromWall, interval, lastAge);
            },
            gallery::On::Both, true};
}

const gallery::Topic kTopic{
    stages("machines-cart-launching", "Units/Unit/UnitRocketLauncherNew", 190, 0.6, 1.5),
    stages("machines-tank-firing", "Units/Unit/UnitTankToy", 200, 0.18, 0.06),
    stages("machines-rocketman-arriving", "Units/Unit/UnitRocketmanNew", 380, 1, 1.4),
    stages("machines-rocketman-arriving-russian", "Units/Unit/UnitRocketmanNew", 380, 1, 1.4,
           arkon::Localization::Languages::Russian),
    stages("machines-drone-burning", "Units/Unit/UnitWaspNew2", 300, 0.6, 0.5),
    stages("machines-helicopter-firing", "Units/Unit/Helicopter", 200, 0.17, 0.1),
    stages("machines-paratrooper-landing", "Units/Unit/Paratrooper", 170, 0.6, 1.8),
};

}  // namespace
