/*
 * Checks that an upgrade refused for lack of money, while the last refusal's window is still
 * closing, opens no second window.
 */
#include <gtest/gtest.h>

#include "gui/menus/YesNoWindow.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Shopping.h"

namespace arkon {
namespace {

using namespace harness;

TEST(UpgradeScreenRefusal, WaitsUntilTheAnsweredOneHasClosed) {
    Harness play(game());
    finishBoot(play);
    setMoney(0);
    openUpgradeScreen(play, UpgradeMenuRK::Type::Passive);
    UpgradeMenuRK::instance->Research(0);
    ASSERT_TRUE(YesNoWindow::instance->IsOpen());
    play.run(0.5);
    tap(play, "YesNoCanvas/NoButton");
    // Short enough that the answered window is still closing when Research asks again.
    play.run(0.3);
    UpgradeMenuRK::instance->Research(0);
    play.run(1);
    EXPECT_FALSE(YesNoWindow::instance->IsOpen());
}

}  // namespace
}  // namespace arkon
