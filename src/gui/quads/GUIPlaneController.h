#pragma once

#include "engine/scene/SceneObject.h"
#include "gui/quads/IUIDrawAble.h"

namespace engine {
class MeshRenderer;
}

namespace arkon {

/// A textured quad in front of the UI camera, with a material of its own. Whoever creates one removes it.
/// Its position is set in the world, but its size is a scale within its parent.
class GUIPlaneController : public engine::Component, public IUIDrawAble {
public:
    engine::Ref<engine::MeshRenderer> renderer;

    static GUIPlaneController& Create(engine::Rect createRect, const TexturePtr& bg, bool force = false);
    /// Shows one frame of the atlas that `mat` holds, mirrored when `inverse`.
    static GUIPlaneController& Create(engine::Rect createRect, const PackedFrame& frame, const MaterialPtr& mat,
                                      bool inverse = false);

    /// The rectangle after the device's remap.
    engine::Rect GetCurrentRect() const;
    bool IsInverse() const { return isInverse; }

    engine::Rect ScreenRect() const override { return rect; }
    void SetScreenRect(engine::Rect value) override;
    glm::vec2 ScreenPosition() const override { return {rect.x, rect.y}; }
    void SetScreenPosition(glm::vec2 value) override;
    float Width() const override { return rect.width; }
    void SetWidth(float value) override;
    float Height() const override { return rect.height; }
    void SetHeight(float value) override;
    float Z() const override { return distanceUI; }
    /// Ignores 0 and less.
    void SetZ(float value) override;
    engine::SceneObject& Transform3D() const override { return object(); }
    glm::vec3 Rotation3d() const override { return rot; }
    void SetRotation3d(glm::vec3 value) override;
    bool ForcePosition() const override { return forcePosition; }
    void SetForcePosition(bool value) override { forcePosition = value; }
    bool Visible() const override;
    void SetVisible(bool value) override;
    void Remove() override { object().destroy(); }

    engine::Color MainColor() const override;
    void SetMainColor(engine::Color value) override;
    TexturePtr Tex2d() const override;
    void SetTex2d(const TexturePtr& value) override;
    glm::vec2 OffSet() const override;
    void SetOffSet(glm::vec2 value) override;
    glm::vec2 Tile() const override;
    void SetTile(glm::vec2 value) override;
    CornerUVs UV() const override { return uv; }
    void SetUV(const CornerUVs& value) override;
    MaterialPtr Mat() const override;
    /// Takes a copy of the material, which shows the texture last given to SetTex2d, if there was one.
    void SetMat(const MaterialPtr& value) override;
    std::optional<PackedFrame> Frame() const override { return frame; }
    void SetFrame(const PackedFrame& value) override { frame = value; }

protected:
    /// Faces a new quad to the camera and puts it in its rectangle.
    void Place(engine::Rect createRect, bool force);
    void ShowFrame(const PackedFrame& shown, const MaterialPtr& mat, bool inverse);
    /// After every change of the rectangle.
    virtual void OnPlaced() {}

private:
    engine::Rect rect{200, 200, 100, 100};
    float distanceUI = 100;
    glm::vec3 rot;
    bool forcePosition = false;
    bool isInverse = false;
    TexturePtr tex2d;
    std::optional<PackedFrame> frame;
    CornerUVs uv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
};

}  // namespace arkon
