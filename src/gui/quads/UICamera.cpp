/*
 * Converts pixel rectangles into world positions, rotations and scales for the interface camera,
 * and keeps the lists of live elements. onCreate sets the shared instance, the camera and the
 * scale, on which the static methods rely; Load then adds the detectors and the pixel-to-world
 * ratio. Tappable and pressable elements go both into the common list and to their detector, and
 * must leave both. Tilting elements have a list of their own, which onUpdate walks.
 */
#include "gui/quads/UICamera.h"

#include <algorithm>

#include "core/device/TextureSelector.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "gui/quads/IAcceleratable.h"
#include "gui/quads/PressDetector.h"

namespace arkon {
namespace {

using engine::Rect;

glm::vec2 screenSize() {
    return engine::device().size();
}

template <class T>
void enlist(std::vector<engine::Ref<T>>& list, T& element) {
    // References to destroyed elements compare equal to null and are swept out here, so the list
    // does not grow with dead entries.
    std::erase(list, nullptr);
    list.emplace_back(element);
}

template <class T>
void delist(std::vector<engine::Ref<T>>& list, T& element) {
    const auto found = std::ranges::find(list, engine::Ref<T>(element));
    // An element that is not listed is ignored, so removing twice does no harm to the list.
    if (found != list.end()) list.erase(found);
}

/// Moves the rectangle by shares of its own size.
Rect shifted(Rect rect, glm::vec2 shares) {
    // With shares of -0.5 a centred {100, 50, 40, 20} becomes {80, 40, 40, 20}, the same area by
    // its top left corner; 0.5 turns it back.
    return {rect.x + rect.width * shares.x, rect.y + rect.height * shares.y, rect.width, rect.height};
}

}  // namespace

void UICamera::onCreate() {
    instance = this;
    camera2d = object().get<engine::Camera>();
    perpendicular = engine::toEuler(object().rotation()) - glm::vec3(0, 180, 0);
    callRepeatedly(0, kAveragingSeconds, &UICamera::Average);
    // Multiplied by kQuadSize, the factors cancel to 2 * orthographicSize / screen height on both
    // axes. With a size of 5 and a height of 1000, a pixel is 0.01 world units. It is worked out
    // once, from the screen size at this moment.
    koeficient = glm::vec2(xkoef, ykoef) / screenSize().y * camera2d->orthographicSize * 0.01f;
}

void UICamera::Average() {
    // Keeps the division below from dividing by zero when no frame was counted.
    if (frames <= 0) frames = 1;
    koefs = koefsSum / static_cast<float>(frames);
    frames = 0;
    koefsSum = {0, 0};
}

void UICamera::onUpdate() {
    for (const auto& element : accelElements) {
        // The reference is null once its element is destroyed. OnAccelerate must not add or remove
        // tilting elements, as that would change the list under this loop.
        if (element) element->OnAccelerate(engine::input().acceleration());
    }
}

void UICamera::Load() {
    const auto taps = std::make_shared<ClickDetector>(true);
    const auto presses = std::make_shared<PressDetector>(true);
    // This list shares ownership of the detectors and keeps them alive after the local pointers
    // go.
    instance->detectors->insert(instance->detectors->end(), {taps, presses});
    clickDetector = taps.get();
    pressDetector = presses.get();

    const glm::vec3 left = camera2d->screenRay({0, 0}).at(1);
    const glm::vec3 right = camera2d->screenRay({screenSize().x, 0}).at(1);
    engine::logInfo("P1 = ({:.1f}, {:.1f}, {:.1f}) p2 = ({:.1f}, {:.1f}, {:.1f})", left.x, left.y, left.z, right.x,
                    right.y, right.z);
    // Pixels across the screen divided by the world distance between its bottom corners: 1920
    // pixels over 19.2 units give 100.
    instance->koefWidth = screenSize().x / glm::distance(left, right);
}

glm::vec2 UICamera::Center() {
    return screenSize() * 0.5f;
}

Rect UICamera::FullScreen() {
    return {Center().x, Center().y, screenSize().x, screenSize().y};
}

MaterialPtr UICamera::GetMaterialByType(MaterialType type) {
    return instance->typeMaterials.at(static_cast<std::size_t>(type));
}

glm::vec3 UICamera::ConvertCoordinates(glm::vec2 pos, float z, bool force) {
    const float x = force ? pos.x : TextureSelector::OffSetX() + pos.x * TextureSelector::WidthPercent();
    // Rectangles count y from the top and the ray from the bottom, so on a screen 1000 high a y of
    // 200 becomes 800.
    return camera2d->screenRay({x, screenSize().y - pos.y}).at(z);
}

void UICamera::ConvertCoordinates(glm::vec2 pos, IUITransform& element) {
    // `force` is on, so x is used as given; a caller that wants the device's remap must apply it
    // beforehand.
    element.Transform3D().setLocalPosition(ConvertCoordinates(pos, element.Z(), true));
}

void UICamera::ConvertRotation(glm::vec3 angles, IUITransform& element) {
    // Setting the base rotation first keeps the angles of repeated calls from adding up.
    element.Transform3D().setRotation(engine::fromEuler(instance->perpendicular));
    element.Transform3D().rotate(angles);
}

float UICamera::ConvertWidth(float width, bool force) {
    return ScaleKoef().x * width * (force ? 1 : TextureSelector::WidthPercent());
}

float UICamera::ConvertHeight(float height) {
    return ScaleKoef().y * height;
}

void UICamera::ConvertSize(glm::vec2 size, IUITransform& element) {
    element.SetWidth(size.x * ScaleKoef().x);
    element.SetHeight(size.y * ScaleKoef().y);
}

Rect UICamera::CenterRectToTopLeftRect(Rect rect) {
    return shifted(rect, {-0.5f, -0.5f});
}

Rect UICamera::TopLeftRectToCenterRect(Rect rect) {
    return shifted(rect, {0.5f, 0.5f});
}

Rect UICamera::LeftMidRectFromCenter(Rect centerRect) {
    return shifted(centerRect, {-0.5f, 0});
}

Rect UICamera::RightMidRectFromCenter(Rect centerRect) {
    return shifted(centerRect, {0.5f, 0});
}

void UICamera::AddElement(IUITransform& element) {
    enlist(instance->elements, element);
}

void UICamera::AddElement(IClickAble& element) {
    // The list type is spelled out because the compiler would otherwise deduce two different types
    // from the list and the element.
    enlist<IUITransform>(instance->elements, element);
    clickDetector->AddClickArea(element);
}

void UICamera::AddElement(IPressAble& element) {
    enlist<IUITransform>(instance->elements, element);
    pressDetector->AddClickArea(element);
}

void UICamera::AddElement(IAcceleratable& element) {
    enlist(instance->accelElements, element);
}

void UICamera::RemoveElement(IUITransform& element) {
    delist(instance->elements, element);
}

void UICamera::RemoveElement(IClickAble& element) {
    delist<IUITransform>(instance->elements, element);
    clickDetector->RemoveArea(element);
}

void UICamera::RemoveElement(IPressAble& element) {
    delist<IUITransform>(instance->elements, element);
    pressDetector->RemoveArea(element);
}

void UICamera::RemoveElement(IAcceleratable& element) {
    delist(instance->accelElements, element);
}

}  // namespace arkon
