#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace arkon {

class ArkonModelLoad;

/// The player's tower on its lit stage in the middle of the hub.
class TowerDisplay : public engine::Component {
public:
    /// How the camera frames a tower.
    struct Framing {
        float halfHeight = 0;  ///< Of the view, in the tower model's own units.
        float footing = 0;     ///< The stage point's height on the screen, as a share of it.
    };

    static constexpr float kPhoneModelScale = 5.5f;
    static constexpr float kTabletModelScale = 5;

    engine::Ref<engine::SceneObject> arkonScene;  ///< The stage.
    engine::Ref<engine::SceneObject> arkonStagePosition;
    engine::Ref<engine::SceneObject> stand;  ///< Stays under the tower, wherever that is put.
    engine::Ref<engine::Light> spotLight;
    engine::Ref<engine::Camera> camera;
    Framing smallest, tallest;  ///< The models between these two are framed in proportion.

    void onCreate() override;

    void ActivateArkonScene(bool value);
    /// Stands a new copy of the model that the upgrades have earned on the stage, in the current skin.
    void CreateArkonModel();
    void RemoveArkonFromScene();
    void SetGlowing(bool glowing);

    engine::Ref<ArkonModelLoad> Model() const { return arkonModelObject; }
    /// The point that the stat icons gather round, in pixels.
    glm::vec2 MarkerOnScreen() const;

private:
    void Place(int lifeLevel);
    void Frame(int modelNumber);

    engine::Ref<ArkonModelLoad> arkonModelObject;
    glm::vec3 stageScale{1};  ///< As the scene has it.
};

}  // namespace arkon
