/*
 * Runs small scenes frame by frame and checks lifecycle callbacks, references, copies, templates,
 * timing, poses, tags and scene loading. Probes write their callbacks to one global journal, which
 * the tests compare with an exact order. Since probes of any object share that journal, a test has
 * to empty it before the part it wants to observe. Time moves on through the Harness, by step, run
 * or stall.
 */
#include <gmock/gmock.h>

#include "engine/Resettable.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"

namespace engine {
namespace {

using harness::Harness;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> takeJournal() {
    return std::exchange(journal, {});
}

class Named {
public:
    virtual ~Named() = default;
    virtual std::string label() const = 0;
};

/// Writes "object.callback" to the journal.
class Probe : public Component, public Named {
public:
    Ref<SceneObject> peer;
    // Named is not a Component, so this covers a reference held through a plain interface.
    Ref<Named> named;
    Binding<> binding;
    Event<> event;
    int value = 0;

    std::string label() const override { return object().name(); }
    void note(const char* what) const { journal.push_back(label() + "." + what); }
    void ring() { note("ring"); }
    void add(int amount) { value += amount; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }
};

// Kept apart from Probe so that plain probes add no lines for every frame.
class Ticker : public Probe {
private:
    void onPhysicsStep() override { note("physics"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
};

// The wait is taken by value because the coroutine's frame keeps its own copy of it. The probe is
// held by reference and must still exist when the routine resumes.
Routine ringAfter(Probe& probe, Wait wait) {
    co_await wait;
    probe.ring();
}

class SceneTest : public testing::Test {
protected:
    // The journal is global, so whatever an earlier test left in it has to go first.
    SceneTest() { journal.clear(); }

    /// Already started, with nothing in the journal.
    Probe& settledProbe(const char* name) {
        auto& probe = createObject(name).add<Probe>();
        // One frame lets onStart run, so it cannot turn up later in the journal. The clear that
        // follows also drops notes from other probes.
        play.step();
        journal.clear();
        return probe;
    }

    Harness play{{.frameRate = 40}};
};

TEST_F(SceneTest, CallbacksComeInOrder) {
    const auto pair = templates().obtain("Test/a", [](SceneObject& root) {
        root.add<Ticker>();
        root.addChild("b").add<Probe>();
    });
    play.step();
    EXPECT_THAT(takeJournal(), IsEmpty()) << "a template never runs";

    SceneObject& copy = instantiate(*pair);
    // The whole tree is created before any part of it is enabled, parent before child.
    EXPECT_THAT(takeJournal(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    // A delay of 0 still waits for the frame's timed calls, which fall between update and late
    // update.
    copy.get<Probe>()->callAfter(0, &Probe::ring);
    play.step();
    EXPECT_THAT(takeJournal(), ElementsAre("a.start", "b.start", "a.physics", "a.update", "a.ring", "a.late"));

    copy.setActive(false);
    // This frame adds nothing to the journal: an inactive Ticker gets no updates. Activation then
    // repeats enable but not create.
    play.step();
    copy.setActive(true);
    EXPECT_THAT(takeJournal(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable"));

    // A disabled component still hears the quit and the destroy. Its disable is not repeated on
    // the way out, while b, still enabled, gets disable and then destroy.
    copy.get<Probe>()->setEnabled(false);
    play.quit();
    EXPECT_THAT(takeJournal(), ElementsAre("a.disable", "a.quit", "b.quit", "a.destroy", "b.disable", "b.destroy"));
}

TEST_F(SceneTest, ReferencesTurnFalseAtTheEndOfTheFrameAndStayFalse) {
    Probe& probe = settledProbe("a");
    const Ref<SceneObject> object = probe.object();
    const Ref<Named> named = probe;
    // Destruction waits for the end of the frame, so the object still answers through its
    // references until the step.
    object->destroy();
    EXPECT_EQ(named->label(), "a");

    play.step();
    // New objects may reuse the freed storage, and an old reference must not come alive again by
    // pointing at one of them. These calls also clear the journal, which the last check relies on.
    for (int i = 0; i < 4; ++i) settledProbe("takes the free slots");
    EXPECT_FALSE(object);
    EXPECT_FALSE(named);

    play.expectError("dead reference");
    // Using the dead reference must abandon the statement before push_back runs, and log an error
    // instead of crashing.
    guarded([&] { journal.push_back(named->label()); });
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, CopiesRemapInnerReferencesAndDropRunningState) {
    Probe& outsider = settledProbe("outsider");
    Probe& original = settledProbe("original");
    auto& inner = original.object().addChild("inner").add<Probe>();
    // One reference leads out of the copied tree and the others lead into it. The outer one must
    // stay as it is, and the inner ones must move to the copy's own child.
    original.peer = outsider.object();
    original.named = inner;
    original.binding = {inner, &Probe::add, 5};
    original.value = 7;
    original.event.subscribe(outsider, [&] { outsider.ring(); });
    original.callAfter(1, &Probe::ring);

    Probe& copy = instantiate(original);
    const Ref<Probe> twin = copy.object().child("inner").get<Probe>();
    // The binding's target moves too: the 5 is added to the twin, and the original's child stays
    // at 0.
    copy.binding();
    EXPECT_EQ(copy.value, 7);
    EXPECT_EQ(copy.peer.get(), &outsider.object());
    EXPECT_EQ(copy.named.as<Probe>(), twin);
    EXPECT_EQ(twin->value, 5);
    EXPECT_EQ(inner.value, 0);
    // Plain values are copied, but subscribers and pending calls stay with the original.
    EXPECT_TRUE(copy.event.empty());
    EXPECT_FALSE(copy.isCallPending(&Probe::ring));
}

TEST_F(SceneTest, AnUnloadedTemplateIsBuiltAfreshAndItsCopiesLiveOn) {
    int builds = 0;
    templates().declare("Test/built", [&](SceneObject& root) {
        ++builds;
        root.addChild("part");
    });
    const Ref<Template> first = templates().load("Test/built");
    SceneObject& copy = instantiate(*first);
    templates().unload("Test/built");
    // Unloading an unknown name must do no harm.
    templates().unload("Test/never declared");
    EXPECT_FALSE(first);
    EXPECT_TRUE(copy.findChild("part"));

    EXPECT_TRUE(templates().load("Test/built"));
    // The second load finds the template already built, so the count is 2: one build before the
    // unload and one after.
    templates().load("Test/built");
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotTimedCalls) {
    Probe& probe = settledProbe("a");
    probe.startRoutine(ringAfter(probe, seconds(0.5f)));
    probe.callRepeatedly(1, 1, &Probe::ring);
    // The routine would have rung at 0.5 s but ends here. The repeating call goes on while
    // inactive and rings at 1 s and 2 s within the 2.5 s run.
    probe.object().setActive(false);
    journal.clear();
    play.run(2.5);
    EXPECT_THAT(takeJournal(), ElementsAre("a.ring", "a.ring"));

    // Without this the repeating call would go on ringing and spoil the empty journal expected
    // below.
    probe.cancelCall(&Probe::ring);
    play.expectError("inactive object");
    probe.startRoutine(ringAfter(probe, nextFrame()));
    play.run(2);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, APauseHoldsGameTimeOnly) {
    Probe& game = settledProbe("game");
    Probe& real = settledProbe("real");
    const Ref<SceneObject> doomed = createObject("doomed");
    setTimeScale(0);
    // Even a wait of zero seconds is measured in game time, so it cannot end until the pause does.
    game.startRoutine(ringAfter(game, seconds(0)));
    real.startRoutine(ringAfter(real, realSeconds(1)));
    // The delay of a destroy is game time as well: two paused seconds do not use up its 0.1 s, but
    // 0.2 s after the pause do.
    doomed->destroy(0.1f);
    play.run(2);
    EXPECT_THAT(takeJournal(), ElementsAre("real.ring"));
    EXPECT_TRUE(doomed);

    setTimeScale(1);
    play.run(0.2);
    EXPECT_THAT(takeJournal(), ElementsAre("game.ring"));
    EXPECT_FALSE(doomed);
}

TEST_F(SceneTest, AStallIsNotAJump) {
    // Real time takes in the whole stall, while game time moves by less than 0.2 s, so game logic
    // sees no huge step.
    play.stall(30);
    EXPECT_LT(gameTime(), 0.2);
    EXPECT_NEAR(realTime(), 30, 0.1);
}

TEST_F(SceneTest, WorldPosesFollowTheParentAndSurviveAChangeOfParent) {
    SceneObject& parent = createObject("parent");
    SceneObject& child = parent.addChild("child", {0, 0, 1});
    EXPECT_EQ(child.position(), kForward);
    parent.setPosition({10, 0, 0});
    parent.setLocalScale(2);
    parent.lookAt({20, 0, 0});
    // The parent now faces +x at scale 2, so the child's local (0, 0, 1) lands at 10 + 2 * 1 = 12
    // on x.
    EXPECT_NEAR(glm::distance(child.position(), {12, 0, 0}), 0, 1e-4f);

    // Leaving the parent keeps world position, rotation and scale. One unit forward is therefore
    // still 2 units along x, 12 + 2 = 14, and the parent's later move has no effect.
    child.setParent(nullptr);
    parent.move({5, 5, 5});
    EXPECT_NEAR(glm::distance(child.toWorld(kForward), {14, 0, 0}), 0, 1e-4f);
}

TEST_F(SceneTest, TagsFindActiveObjectsOnly) {
    SceneObject& parent = createObject("parent");
    SceneObject& child = parent.addChild("child");
    child.setTag("Target");
    EXPECT_EQ(findWithTag("Target").get(), &child);
    parent.setActive(false);
    EXPECT_THAT(findAllWithTag("Target"), IsEmpty());
    // Active again, so that the empty result below comes from the destruction and not from
    // inactivity.
    parent.setActive(true);
    parent.destroy();
    play.step();
    EXPECT_THAT(findAllWithTag("Target"), IsEmpty());
}

TEST(SceneLoader, HoldsTheNewSceneUntilActivationIsAllowed) {
    const auto probeNamed = [](const char* name) -> Builder {
        return [name](SceneObject& root) { root.addChild(name).add<Probe>(); };
    };
    Harness play({.scenes = {{probeNamed("boot")}, {probeNamed("game")}}});
    play.step();
    // This test has no fixture to empty the journal, and booting the first scene has just written
    // to it.
    journal.clear();

    sceneLoader().load(1);
    sceneLoader().allowActivation(false);
    // However many frames pass, progress stays at 0.9 and the running scene is left alone while
    // activation is held back.
    play.step(10);
    EXPECT_FLOAT_EQ(sceneLoader().progress(), 0.9f);
    EXPECT_THAT(journal, IsEmpty());

    sceneLoader().allowActivation(true);
    play.step();
    // The old scene is gone completely before the new one is created, and the new one also starts
    // within the same frame.
    EXPECT_THAT(journal, ElementsAre("boot.disable", "boot.destroy", "game.create", "game.enable", "game.start"));
}

TEST(Resettable, StartsAfreshWithEveryBoot) {
    // Static, so the variable itself outlives the boot and only its value goes back to 3.
    static Resettable<int> count{3};
    Harness play;
    count = 9;
    play.boot();
    EXPECT_EQ(*count, 3);
}

}  // namespace
}  // namespace engine
