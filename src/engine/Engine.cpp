#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/Resettable.h"
#include "engine/math/Random.h"
#include "engine/platform/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

/// Made from the top down and ended from the bottom up; a service may use those above it.
struct Engine::Services {
    Services(const Drivers& given, EngineSetup setup)
        : drivers(given),
          rules(setup.seed),
          looks(~setup.seed),
          resources(std::move(setup.resourceFolder)),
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

    // Drawing

    // Physics and tweens

    // Animation

    // Timelines and particles

    // Canvas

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
    resetStatics();
}

void Engine::runFrame() {
    Services& s = *services;

    s.timer.beginFrame(s.drivers.clock.seconds());
    // Input snapshot

    s.loader.advance();
    s.scene.startNewcomers();

    while (s.timer.nextPhysicsStep()) {
        s.scene.run(Hook::PhysicsStep);
        // Physics step and contacts
    }

    // Canvas input

    s.scene.run(Hook::Update);
    s.scheduler.runDue();
    s.scene.startNewcomers();

    // Tweens

    // Animation

    // Timelines and particles

    s.scene.run(Hook::LateUpdate);
    s.scene.run(Hook::Gui);
    s.scene.destroyDoomed();

    // Drawing

    s.scheduler.runEndOfFrame();
    s.scene.destroyDoomed();
}

void Engine::setPaused(bool paused) {
    services->scene.broadcast([paused](Component& component) { component.onApplicationPause(paused); });
}

void Engine::setFocused(bool focused) {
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
