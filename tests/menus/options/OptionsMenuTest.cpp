/*
 * Checks the switches of the options screen in three places: what is drawn, what the game reads
 * and what has reached the disk. The fixture opens the screen from the hub, flips one switch by
 * its group name and closes it again, waiting until the hub is back. The cases cover a restart,
 * the immediate effect of sound and vibration against the delayed one of music, and opening
 * without the hub.
 */
#include <gtest/gtest.h>

#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "menus/BothDevices.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/options/OptionsMenuRK.h"
#include "support/CanvasProbe.h"
#include "support/Hub.h"

namespace arkon {
namespace {

using namespace harness;

// Reads the drawn state only. Tests pair it with the game's own query, so a switch that looks
// right but changes nothing is caught.
bool showsOn(const std::string& group) {
    return isShowing("OptionsCanvas/" + group + "/On");
}

engine::Color captionColour(const std::string& group) {
    return findElement("OptionsCanvas/" + group + "/Button/Text")->get<engine::Label>()->color();
}

class OptionsScreen : public OnBothDevices {
protected:
    void open() { tap(play, "HubCanvas/OptionsButton"); }
    void flip(const std::string& group) { tap(play, "OptionsCanvas/" + group + "/Button"); }
    void close() {
        tap(play, "OptionsCanvas/BackButton");
        // Waits for both conditions, as the two screens may overlap for a moment while one
        // replaces the other. It gives up after a second.
        play.runUntil([] { return isShowing("HubCanvas") && !isShowing("OptionsCanvas"); }, 1);
    }
};
INSTANTIATE_TEST_SUITE_P(, OptionsScreen, kBothDevices, deviceName);

TEST_P(OptionsScreen, EachChangeIsFlushedAndThereAtTheNextStartExceptTheTips) {
    struct Option {
        const char* group;
        const char* key;
        bool (*isOn)();
    };
    // Tips are left out of the table because that switch is not kept over a restart.
    const std::array options{
        Option{"Sound", "optionsSFX", SoundRK::Enable},
        Option{"Music", "optionsMusic", MusicRK::Enable},
        Option{"Blood", "optionsBlood", OptionsMenuRK::IsAllowBlood},
        Option{"Vibro", "optionsVibro", OptionsMenuRK::IsVibroAllow},
        Option{"Lock", "optionsCameraRotate", OptionsMenuRK::IsCameraRotate},
    };
    awaitHub(play);
    open();
    for (const auto& [group, key, isOn] : options) {
        // All five start switched on, so one flip must turn each off.
        EXPECT_TRUE(isOn() && showsOn(group)) << group;
        EXPECT_EQ(captionColour(group), engine::Color(178 / 255.0f, 255 / 255.0f, 246 / 255.0f, 1)) << group;
        flip(group);
        EXPECT_FALSE(isOn() || showsOn(group)) << group;
        EXPECT_EQ(captionColour(group), engine::Color(36 / 255.0f, 94 / 255.0f, 189 / 255.0f, 1)) << group;
        // Asked for right after the flip, before the screen closes: the change must already be on
        // disk, not waiting for the way out.
        EXPECT_EQ(flushedValue(*storage, key), "0");
    }
    flip("Tips");
    EXPECT_FALSE(showsOn("Tips"));

    play.boot();
    awaitHub(play);
    open();
    for (const auto& [group, key, isOn] : options) EXPECT_FALSE(isOn() || showsOn(group)) << group;
    EXPECT_TRUE(showsOn("Tips"));
}

TEST_P(OptionsScreen, SwitchesActAtOnceButMusicWaitsForTheWayOut) {
    awaitHub(play);
    const AudioClip theme = engine::load<engine::SoundClip>("Sounds/Music/soundtrack_main_theme");
    open();
    const auto effect = SoundRK::CreateSound(TransitionMenuRK2::instance->startClip, true);
    flip("Sound");
    // The handle turns false once its sound has ended, so switching sound off also stops what is
    // already playing.
    EXPECT_FALSE(effect);

    flip("Vibro");
    EXPECT_EQ(engine::input().vibrations(), 0);
    flip("Vibro");
    // Only switching on vibrates. The first flip turned it off and left the count at 0.
    EXPECT_EQ(engine::input().vibrations(), 1);

    EXPECT_TRUE(isSounding(theme));
    flip("Music");
    // Two flips leave music enabled again, yet the theme stays silent until the screen is closed.
    flip("Music");
    EXPECT_FALSE(isSounding(theme));
    close();
    EXPECT_TRUE(isSounding(theme));
}

TEST_P(OptionsScreen, ClosesOntoAWorkingHubWhoeverOpenedIt) {
    awaitHub(play);
    // Takes the hub down first, so that closing has to build it and cannot merely show it again.
    TransitionMenuRK2::instance->DestroyElements();
    // Set before the options are created, since both they and the hub rebuilt on closing have to
    // come up in the new language.
    Localization::SetLanguage(Localization::Languages::Russian);
    OptionsMenuRK::instance->Create();
    EXPECT_EQ(textOf("OptionsCanvas/TopLabel"), "Настройки");
    close();
    EXPECT_TRUE(TransitionMenuRK2::instance->create);
    EXPECT_EQ(textOf("HubCanvas/ProfileGroup/LevelLabel"), "Уровень 1");
}

}  // namespace
}  // namespace arkon
