/*
 * Checks the loading bar by itself and then the boot that uses it. The first test drives the bar
 * to given targets; the second watches the real game until its scene takes over; the third starts
 * the game on a resource folder with one broken document. The boot tests make their own harness,
 * so that each begins with a fresh engine.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/ValueBar.h"
#include "engine/resources/Resources.h"
#include "gui/GuiTest.h"
#include "menus/loading/LoadingScreenRK.h"
#include "support/CanvasProbe.h"
#include "support/TemporaryFolder.h"

namespace arkon {
namespace {

namespace fs = std::filesystem;
using LoadingScreen = GuiTest;

TEST_F(LoadingScreen, RunsUpToJustPastItsTargetNeverBackAndCompletesOnceWhenItPassesTheEnd) {
    LoadingScreenRK& screen = *LoadingScreenRK::instance;
    screen.loadingType = LoadingScreenRK::LoadingType::secondHalf;
    screen.Create();
    // The first listener tears the screen down in the middle of the event, and the second must
    // still be called.
    screen.OnLoadComplete.subscribe(owner, [&] { screen.DestroyElements(); });
    screen.OnLoadComplete.subscribe(owner, [&] { calls += "complete "; });

    // A frame's step of the default 3 s bar is under 0.6 %, so a target shows as its own percent.
    const std::pair<float, int> steps[] = {{-1, 50}, {0.5f, 75}, {0.2f, 75}};
    for (const auto& [target, percent] : steps) {
        screen.RunToValue(target);
        play.run(2);
        EXPECT_EQ(screen.loadingBar->value(), percent) << target;
        EXPECT_EQ(screen.percentText->text, std::to_string(percent) + "%") << target;
    }
    EXPECT_EQ(takeCalls(), "");
    // The value itself still counts from 0 to 1 within the half: 75 % on the screen is a little
    // over 0.5 here.
    EXPECT_LT(screen.Value(), 0.51f);

    // The last step passes 0.999 and the end, and the value is clamped to 1.
    screen.RunToValue(0.999f);
    play.run(2);
    EXPECT_EQ(screen.loadingBar->value(), 100);
    EXPECT_EQ(takeCalls(), "complete ");

    // A new run of the screen starts afresh and must not report the earlier completion again.
    screen.Create();
    play.step(3);
    EXPECT_EQ(takeCalls(), "");
}

TEST(Boot, HoldsTheGameSceneBackUntilTheBarHasRunToHalfAndEndsItsLoadingFirst) {
    harness::Harness play(harness::game());
    play.keepInformation();
    play.run(1);
    // The scene is loaded but held back, and its progress rests at 0.9 until it may become active.
    EXPECT_FLOAT_EQ(engine::sceneLoader().progress(), 0.9f);

    std::string lastShown;
    std::vector<std::string> loadLines;
    play.runUntil(
        [&] {
            // Returns before anything is updated, so the text and the log lines kept are those of
            // the last check before the game scene took over.
            if (engine::sceneLoader().activeIndex() == 1) return true;
            lastShown = harness::textOf("PercentText");
            loadLines.clear();
            std::ranges::copy_if(play.information(), std::back_inserter(loadLines), [](const std::string& line) {
                return line.starts_with("async acces") || line.starts_with("Loading complete");
            });
            return false;
        },
        1);
    EXPECT_EQ(lastShown, "50%");
    EXPECT_THAT(loadLines, testing::ElementsAre("async acces = True", "Loading complete"));
}

TEST(Boot, StopsOnABadDocumentBeforeTheSaveIsTouched) {
    // Broken markup in two documents, and no text at all for the third, which is then simply
    // missing.
    const std::pair<std::string, std::optional<std::string>> faults[] = {
        {"balanceSettings.xml", "<balance>\n<section></balance>"},
        {"localize.xml", "<localize"},
        {"profile.txt", std::nullopt}};
    // A harness is started just to ask where the real resources lie, and it is gone again before
    // the tests below start theirs.
    const fs::path baked = [] {
        const harness::Harness play;
        return engine::resources().file("profile", ".txt").parent_path();
    }();
    for (const auto& [document, text] : faults) {
        const harness::TemporaryFolder folder;
        for (const auto& entry : fs::directory_iterator(baked)) {
            // Links every real document except the one under test, so that a single fault is at
            // work in each round.
            if (entry.path().filename() != document) fs::create_symlink(entry, folder.path() / entry.path().filename());
        }
        if (text) folder.write(document, *text);

        const auto storage = std::make_shared<engine::MemoryStorage>();
        harness::Harness play(harness::game({.storage = storage, .resourceFolder = folder.path()}));
        play.expectError(document);
        // One frame is enough for the boot to give up with exit code 1. The five seconds after it
        // show that the game scene does not start later on.
        play.step();
        EXPECT_EQ(play.engine().exitCode(), 1);
        play.run(5);
        EXPECT_EQ(engine::sceneLoader().activeIndex(), 0);
        play.quit();
        // The fault is reported once, and even after quitting nothing has been written to the
        // storage.
        EXPECT_EQ(play.errors().size(), 1);
        EXPECT_TRUE(storage->files.empty());
    }
}

}  // namespace
}  // namespace arkon
