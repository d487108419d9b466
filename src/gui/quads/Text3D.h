#pragma once

#include <string>
#include <string_view>

#include "core/device/TextureSelector.h"
#include "engine/canvas/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "gui/quads/IUIDrawAble.h"

namespace arkon {

/// Text in front of the UI camera. A font size is in pixels of a screen 1536 high.
class Text3D : public engine::Component, public IUIDrawAble {
public:
    using FontPtr = std::shared_ptr<engine::Font>;
    using FontStyle = TextureSelector::FontStyle;

    engine::Ref<engine::TextMesh> mesh;

    /// In the current language's font.
    static Text3D& CreateText(engine::Rect rect, std::string_view text, int fontSize = 100);
    static Text3D& CreateText(engine::Rect rect, std::string_view text, const FontPtr& font, FontStyle fontStyle,
                              int fontSize);

    /// Moves to the rectangle and starts a new line at every word that makes the text reach its width.
    void SetTextToRect(std::string_view text, engine::Rect to);
    /// Wraps the present text again.
    void SetFont(const FontPtr& font, FontStyle fontStyle, int fontSize);

    const std::string& Text() const { return mesh->text; }
    /// Shows it as it is, unwrapped.
    void SetText(std::string value) { mesh->text = std::move(value); }
    engine::Anchor Anchor() const { return mesh->style.anchor; }
    void SetAnchor(engine::Anchor value) { mesh->style.anchor = value; }
    engine::TextMesh::Alignment Alignment() const { return mesh->alignment; }
    void SetAlignment(engine::TextMesh::Alignment value) { mesh->alignment = value; }
    /// The widest line, in screen pixels.
    float GetLengthWidth() const;

    engine::Rect ScreenRect() const override { return screenRect; }
    /// Moves the text without wrapping it again.
    void SetScreenRect(engine::Rect value) override;
    glm::vec2 ScreenPosition() const override { return {screenRect.x, screenRect.y}; }
    void SetScreenPosition(glm::vec2 value) override;
    float Width() const override { return screenRect.width; }
    void SetWidth(float value) override { screenRect.width = value; }
    float Height() const override { return screenRect.height; }
    void SetHeight(float value) override { screenRect.height = value; }
    float Z() const override { return z; }
    void SetZ(float value) override;
    engine::SceneObject& Transform3D() const override { return object(); }
    glm::vec3 Rotation3d() const override { return rot; }
    void SetRotation3d(glm::vec3 value) override;
    bool ForcePosition() const override { return true; }
    void SetForcePosition(bool /*value*/) override {}
    bool Visible() const override { return mesh->enabled(); }
    void SetVisible(bool value) override { mesh->setEnabled(value); }
    void Remove() override { object().destroy(); }

    engine::Color MainColor() const override { return mesh->color; }
    void SetMainColor(engine::Color value) override { mesh->color = value; }

private:
    void ApplyFont(const FontPtr& font, FontStyle fontStyle, int fontSize);

    engine::Rect screenRect;
    float z = 0;
    glm::vec3 rot;
};

}  // namespace arkon
