#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/Resettable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Process.h"
#include "engine/render/Drawables.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tweener.h"

namespace engine {

/// Made from the top down and ended from the bottom up; a service may use those above it.
struct Engine::Services {
    Services(const Drivers& given, EngineSetup setup)
        : drivers(given),
          rules(setup.seed),
          looks(~setup.seed),
          resources(std::move(setup.resourceFolder)),
          device(std::move(setup.device)),
          loader(std::move(setup.scenes)) {}

    /// Publishes the services for as long as any of them exists.
    struct Registration {
        explicit Registration(Services& services) { current = &services; }
        ~Registration() { current = nullptr; }
    };
    static inline Services* current = nullptr;

    Registration registration{*this};
    Drivers drivers;
    FrameTimer timer;
    Random rules;
    Random looks;
    Resources resources;

    // Platform
    Device device;
    Input input{device.size()};
    Store store{drivers.storage};
    Mixer mixer{drivers.audio};
    bool paused = false;
    bool focused = true;

    // Drawing
    Drawables drawables;
    std::optional<Graphics> graphics;  ///< From the first frame that is drawn.

    PhysicsWorld physics;
    Tweener tweener;

    ActiveList<ClipPlayer> clipPlayers;

    ActiveList<Timeline> timelines;
    ActiveList<ParticleSystem> particleSystems;

    // Canvas
    CanvasSystem canvases{device.size()};

    Scheduler scheduler;
    Templates templates;
    Scene scene;
    SceneLoader loader;
    std::optional<int> exitCode;
};

Engine::Engine(const Drivers& drivers, EngineSetup setup)
    : services(std::make_unique<Services>(drivers, std::move(setup))) {
    services->timer.lastReading = drivers.clock.seconds();
    services->loader.loadNow(0);
}

Engine::~Engine() {
    services->scene.broadcast([](Component& component) { component.onApplicationQuit(); });
    services->scene.replace(Scene::makeRoot());
    services->loader.abandon();
    services->templates.clear();
    services->scheduler.clear();
    if (services->exitCode.value_or(0) == 0) services->store.save();
    resetStatics();
}

void Engine::runFrame() {
    Services& s = *services;

    pollDisplay();
    if (s.paused) return;

    s.timer.beginFrame(s.drivers.clock.seconds());
    s.input.beginFrame(s.timer.real);
    s.mixer.advance(s.timer.realFrame);

    s.loader.advance();
    s.scene.startNewcomers();

    while (s.timer.nextPhysicsStep()) {
        s.scene.run(Hook::PhysicsStep);
        s.physics.step();
    }
    s.physics.present(physicsStepFraction());

    s.canvases.beginFrame();
    s.scene.run(Hook::Update);
    s.scheduler.runDue();
    s.scene.startNewcomers();

    s.tweener.advance();

    s.clipPlayers.forEach([](ClipPlayer& player) { player.advance(frameTime()); });

    s.timelines.forEach([](Timeline& timeline) { timeline.advance(); });
    s.particleSystems.forEach([](ParticleSystem& system) { system.advance(); });

    s.scene.run(Hook::LateUpdate);
    s.scene.run(Hook::Gui);
    s.scene.destroyDoomed();

    draw();

    s.scheduler.runEndOfFrame();
    s.scene.destroyDoomed();
    adviseHugePages();
    s.mixer.submit();
}

void Engine::draw() {
    Display& display = services->drivers.display;
    if (!display.canDraw()) return;
    std::optional<Graphics>& graphics = services->graphics;
    if (!graphics) graphics.emplace(services->device.size());
    graphics->keepPace(realFrameTime());
    graphics->draw();
    graphics->present(display.windowSize());
    display.present();
}

void Engine::pollDisplay() {
    for (const AppEvent event : services->drivers.display.poll(services->input)) {
        switch (event) {
            case AppEvent::Paused: setPaused(true); break;
            case AppEvent::Resumed: setPaused(false); break;
            case AppEvent::FocusLost: setFocused(false); break;
            case AppEvent::FocusGained:
                setPaused(false);  // Window managers send the two in either order.
                setFocused(true);
                break;
            case AppEvent::QuitRequested: requestQuit(); break;
        }
    }
}

void Engine::setPaused(bool paused) {
    if (std::exchange(services->paused, paused) == paused) return;
    services->scene.broadcast([paused](Component& component) { component.onApplicationPause(paused); });
    if (!paused) return;
    services->input.releaseAll();
    services->mixer.silence();
    services->store.save();  // A paused application may be ended without notice.
}

void Engine::setFocused(bool focused) {
    if (std::exchange(services->focused, focused) == focused) return;
    services->scene.broadcast([focused](Component& component) { component.onApplicationFocus(focused); });
}

std::optional<int> Engine::exitCode() const {
    return services->exitCode;
}

// Each service's header declares its own accessor, so that no user of one service includes all the others.
namespace {
Engine::Services& running() {
    return *Engine::Services::current;
}
}  // namespace

void requestQuit(int exitCode) {
    running().exitCode = exitCode;
}
FrameTimer& frameTimer() {
    return running().timer;
}
Random& rulesRandom() {
    return running().rules;
}
Random& looksRandom() {
    return running().looks;
}
Resources& resources() {
    return running().resources;
}
Device& device() {
    return running().device;
}
DateTime now() {
    return running().drivers.clock.calendar();
}
Input& input() {
    return running().input;
}
Store& store() {
    return running().store;
}
Mixer& mixer() {
    return running().mixer;
}
Graphics* graphics() {
    return running().graphics ? &*running().graphics : nullptr;
}
Drawables& drawables() {
    return running().drawables;
}
ActiveList<ClipPlayer>& clipPlayers() {
    return running().clipPlayers;
}
ActiveList<Timeline>& playingTimelines() {
    return running().timelines;
}
ActiveList<ParticleSystem>& liveParticleSystems() {
    return running().particleSystems;
}
PhysicsWorld& physics() {
    return running().physics;
}
Tweener& tweener() {
    return running().tweener;
}
CanvasSystem& canvases() {
    return running().canvases;
}
Scheduler& scheduler() {
    return running().scheduler;
}
Templates& templates() {
    return running().templates;
}
Scene& scene() {
    return running().scene;
}
SceneLoader& sceneLoader() {
    return running().loader;
}

}  // namespace engine
