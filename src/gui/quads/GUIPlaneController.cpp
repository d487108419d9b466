#include "gui/quads/GUIPlaneController.h"

#include "core/device/TextureSelector.h"
#include "engine/render/MeshRenderer.h"
#include "gui/quads/MyOpen.h"
#include "gui/quads/UICamera.h"

namespace arkon {

using engine::Rect;

GUIPlaneController& GUIPlaneController::Create(Rect createRect, const TexturePtr& bg, bool force) {
    auto& quad = UICamera::Instantiate<GUIPlaneController>(UICamera::UIElement::Image);
    quad.SetTex2d(bg);
    quad.Place(createRect, force);
    return quad;
}

GUIPlaneController& GUIPlaneController::Create(Rect createRect, const PackedFrame& frame, const MaterialPtr& mat,
                                               bool inverse) {
    GUIPlaneController& quad = Create(createRect, nullptr);
    quad.ShowFrame(frame, mat, inverse);
    return quad;
}

void GUIPlaneController::Place(Rect createRect, bool force) {
    forcePosition = force;
    SetRotation3d({});
    SetScreenRect(createRect);
}

void GUIPlaneController::ShowFrame(const PackedFrame& shown, const MaterialPtr& mat, bool inverse) {
    SetMat(mat);
    SetFrame(shown);
    SetUV(MyOpen::GetUVs(shown, inverse));
    isInverse = inverse;
}

Rect GUIPlaneController::GetCurrentRect() const {
    if (forcePosition) return rect;
    const float share = TextureSelector::WidthPercent();
    return {rect.x * share + TextureSelector::OffSetX(), rect.y, rect.width * share, rect.height};
}

void GUIPlaneController::SetScreenRect(Rect value) {
    SetScreenPosition({value.x, value.y});
    SetWidth(value.width);
    SetHeight(value.height);
}

void GUIPlaneController::SetScreenPosition(glm::vec2 value) {
    rect.x = value.x;
    rect.y = value.y;
    object().setPosition(UICamera::ConvertCoordinates(value, distanceUI, forcePosition));
    OnPlaced();
}

void GUIPlaneController::SetWidth(float value) {
    rect.width = value;
    const glm::vec3 scale = object().localScale();
    object().setLocalScale({UICamera::ConvertWidth(value, forcePosition), scale.y, scale.z});
    OnPlaced();
}

void GUIPlaneController::SetHeight(float value) {
    rect.height = value;
    const glm::vec3 scale = object().localScale();
    object().setLocalScale({scale.x, UICamera::ConvertHeight(value), scale.z});
    OnPlaced();
}

void GUIPlaneController::SetZ(float value) {
    if (value <= 0) return;
    distanceUI = value;
    SetScreenPosition(ScreenPosition());
}

void GUIPlaneController::SetRotation3d(glm::vec3 value) {
    rot = value;
    UICamera::ConvertRotation(value, *this);
}

bool GUIPlaneController::Visible() const {
    return renderer->enabled();
}

void GUIPlaneController::SetVisible(bool value) {
    renderer->setEnabled(value);
}

engine::Color GUIPlaneController::MainColor() const {
    return Mat()->color;
}

void GUIPlaneController::SetMainColor(engine::Color value) {
    Mat()->color = value;
}

TexturePtr GUIPlaneController::Tex2d() const {
    return Mat()->texture;
}

void GUIPlaneController::SetTex2d(const TexturePtr& value) {
    tex2d = value;
    Mat()->texture = value;
}

glm::vec2 GUIPlaneController::OffSet() const {
    return Mat()->textureOffset;
}

void GUIPlaneController::SetOffSet(glm::vec2 value) {
    Mat()->textureOffset = value;
}

glm::vec2 GUIPlaneController::Tile() const {
    return Mat()->textureScale;
}

void GUIPlaneController::SetTile(glm::vec2 value) {
    Mat()->textureScale = value;
}

void GUIPlaneController::SetUV(const CornerUVs& value) {
    uv = value;
    renderer->mesh = engine::Mesh::quad(UICamera::kQuadSize, uv);
}

MaterialPtr GUIPlaneController::Mat() const {
    return renderer->material();
}

void GUIPlaneController::SetMat(const MaterialPtr& value) {
    renderer->setMaterial(value);
    const MaterialPtr own = Mat();
    if (tex2d) own->texture = tex2d;
}

}  // namespace arkon
