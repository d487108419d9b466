#pragma once

#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The light that comes from no lamp. These are amounts of light, not sRGB colours: together with a key light of
/// intensity 1.4 they add up to about 1 on level ground.
struct Ambience {
    glm::vec3 sky{0.28f, 0.34f, 0.48f};      ///< On what faces up.
    glm::vec3 ground{0.13f, 0.12f, 0.17f};   ///< On what faces down.
    glm::vec3 keyTint{0.76f, 0.66f, 0.49f};  ///< What a white key light of intensity 1 gives.
    glm::vec3 rim{0.22f, 0.29f, 0.38f};      ///< On outlines.
};

/// Looks along its object's +z and draws to the whole screen. Screen points are in pixels from the bottom left.
class Camera : public Component {
public:
    /// What is wiped before the camera draws.
    enum class Clear { ColorAndDepth, DepthOnly };

    /// The running camera that has `isMain`; false when there is none.
    static Ref<Camera> main();

    bool isMain = false;
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< Degrees from top to bottom, in perspective.
    float nearClip = 0.3f;
    float farClip = 5000;
    LayerMask cullingMask = kAllLayers;

    float depth = 0;  ///< Cameras and screen layers are drawn by rising depth.
    Clear clear = Clear::ColorAndDepth;
    Color background = kBlack;
    /// The picture up to the last such camera gets smoothed edges and bloom. Off for a camera of flat screen elements.
    bool showsWorld = true;
    Ambience ambience;

    glm::vec2 pixelSize() const;
    float aspect() const;

    /// Starts on the near plane.
    Ray screenRay(glm::vec2 screenPoint) const;
    /// `screenPoint.z` is the distance in front of the camera.
    glm::vec3 screenToWorld(glm::vec3 screenPoint) const;
    /// z of the result is the distance in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 point) const;
    /// The same with x and y from 0 to 1 across the screen.
    glm::vec3 worldToViewport(glm::vec3 point) const;

    View view() const;

    void onEnable() override;
    void onDisable() override;

private:
    /// Half the width and height of the view at a distance.
    glm::vec2 halfViewAt(float distance) const;
};

}  // namespace engine
