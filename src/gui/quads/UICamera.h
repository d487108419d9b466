#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "gui/quads/IUIDrawAble.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace arkon {

class ClickDetector;
class IAcceleratable;
class IClickAble;
class IPressAble;
class PressDetector;

/// Sits on the orthographic camera that draws quads and text meshes, and turns their rectangles into poses in front
/// of it. Rectangles are in screen pixels, y from the top, and their x and y are the centre.
class UICamera : public engine::Component {
public:
    enum class UIElement : std::uint8_t {
        Button,
        Image,
        Label,
        ImageMask,
        ButtonPress,
        AccelButton,
        AccelPlane,
        AccelPlaneAngleOnly,
        ButtonPressAtlas,
        UIText
    };
    enum class MaterialType : std::uint8_t { Standrard, TextureOnly, TextureAlpha };

    /// The depth of an ordinary element; the smaller is in front.
    static constexpr float distanseUI = 100;
    static constexpr float xkoef = 3.981018f;
    static constexpr float ykoef = 4.12f;
    /// The mesh of this size covers exactly its rectangle.
    static inline const glm::vec2 kQuadSize{200 / xkoef, 200 / ykoef};

    static inline engine::Ref<UICamera> instance;
    static inline engine::Ref<engine::Camera> camera2d;
    static inline engine::Ref<ClickDetector> clickDetector;
    static inline engine::Ref<PressDetector> pressDetector;

    std::vector<engine::Ref<engine::Component>> UIElements;  ///< The templates, by UIElement.
    std::vector<MaterialPtr> typeMaterials;                  ///< By MaterialType.
    engine::Ref<engine::Light> uiLight;

    // The averaging timer: every 5 s `koefs` becomes the mean of what was summed since, and the sum starts again.
    int frames = 1;
    glm::vec2 koefs{0, 0};
    glm::vec2 koefsSum{0, 0};

    void onCreate() override;
    /// Hands the device's tilt to the tilting elements.
    void onUpdate() override;

    /// Starts the touch detectors and measures KoefWidth. Texts and buttons need it to have run.
    static void Load();

    /// Screen pixels to the world unit.
    static float KoefWidth() { return instance->koefWidth; }
    static engine::Ref<engine::Light> UILight() { return instance->uiLight; }
    static void SetUILight(const engine::Ref<engine::Light>& value) { instance->uiLight = value; }
    /// An element's scale for each pixel of its rectangle.
    static glm::vec2 ScaleKoef() { return instance->koeficient; }
    static glm::vec2 Center();
    /// The rectangle of the whole screen.
    static engine::Rect FullScreen();
    static MaterialPtr GetMaterialByType(MaterialType type);

    /// A new element, whose class `T` must be the one that the template carries.
    template <class T>
    static T& Instantiate(UIElement kind) {
        return engine::instantiate(*instance->UIElements.at(static_cast<std::size_t>(kind)).as<T>());
    }

    /// The world point `z` deep behind a pixel. Unless `force`d, x and widths go through the device's remap.
    static glm::vec3 ConvertCoordinates(glm::vec2 pos, float z, bool force);
    /// Makes that point, at the element's depth, its position within its parent.
    static void ConvertCoordinates(glm::vec2 pos, IUITransform& element);
    /// Faces the element to the camera, then turns it by `angles` about its own axes.
    static void ConvertRotation(glm::vec3 angles, IUITransform& element);
    static float ConvertWidth(float width, bool force);
    static float ConvertHeight(float height);
    static void ConvertSize(glm::vec2 size, IUITransform& element);

    static engine::Rect CenterRectToTopLeftRect(engine::Rect rect);
    static engine::Rect TopLeftRectToCenterRect(engine::Rect rect);
    static engine::Rect LeftMidRectFromCenter(engine::Rect centerRect);
    static engine::Rect RightMidRectFromCenter(engine::Rect centerRect);

    // The registries. An element that is destroyed leaves them by itself.

    static void AddElement(IUITransform& element);
    static void AddElement(IClickAble& element);
    static void AddElement(IPressAble& element);
    static void AddElement(IAcceleratable& element);
    static void RemoveElement(IUITransform& element);
    static void RemoveElement(IClickAble& element);
    static void RemoveElement(IPressAble& element);
    static void RemoveElement(IAcceleratable& element);
    static const std::vector<engine::Ref<IUITransform>>& Elements() { return instance->elements; }

private:
    static constexpr float kAveragingSeconds = 5;

    void Average();

    glm::vec3 perpendicular;  ///< The Euler degrees of a quad that faces the camera.
    glm::vec2 koeficient;
    float koefWidth = 0;
    std::vector<engine::Ref<IUITransform>> elements;
    std::vector<engine::Ref<IAcceleratable>> accelElements;
    engine::Transient<std::vector<std::shared_ptr<ClickDetector>>> detectors;
};

}  // namespace arkon
