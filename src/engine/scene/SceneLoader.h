#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

/// The builders that make one scene, in order. They all get the scene's root, and nothing runs until the last is done.
using SceneRecipe = std::vector<Builder>;

/// Builds a scene behind the running one, a builder a frame, and then swaps the two.
class SceneLoader {
public:
    explicit SceneLoader(std::vector<SceneRecipe> scenes) : recipes(std::move(scenes)) {}

    /// Starts a background load, with activation allowed.
    void load(int sceneIndex);
    /// Builds and activates a scene at once. Only between frames.
    void loadNow(int sceneIndex);

    /// At most 0.9 until the scene is active, then 1.
    float progress() const;
    /// Also once the scene is built and may activate, so that the running scene sees the load end before it is
    /// replaced at the start of the next frame.
    bool isDone() const { return !pending || (buildersRun == recipes[loading].size() && allowed); }
    bool activationAllowed() const { return allowed; }
    void allowActivation(bool allow) { allowed = allow; }
    /// The index of the running scene.
    int activeIndex() const { return active; }

    /// One frame's share of the work.
    void advance();
    void abandon() { pending.reset(); }

private:
    std::vector<SceneRecipe> recipes;
    std::unique_ptr<SceneObject> pending;
    std::size_t buildersRun = 0;
    int loading = 0;
    int active = 0;
    bool allowed = true;
};

SceneLoader& sceneLoader();

}  // namespace engine
