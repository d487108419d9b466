#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioSourceRK.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "gui/menus/ITextureLoadable.h"
#include "gui/quads/IAcceleratableController.h"

namespace engine {
class Font;
class Image;
}  // namespace engine

namespace arkon {

/// The base of every screen and window. The component lives as long as its scene, on an object that stays active,
/// and is enabled only while the screen is open:
///
///     void Shop::LoadSprites() { LoadSprite(*icon, "/Icons/gift"); }
///     void Shop::Create() {
///         if (!BeginCreate()) return;
///         shopCanvas->setActive(true);
///         EndCreate();
///     }
///     void Shop::DestroyElements() {
///         if (!create) return;
///         shopCanvas->setActive(false);
///         EndDestroy();
///     }
///
/// A screen that declares a `Create` also says `using MenuParentNew::Create;`.
class MenuParentNew : public engine::Component, public IAcceleratableController, public ITextureLoadable {
public:
    bool create = false;        ///< The screen is open.
    float buttonDistanse = 20;  ///< How far the screen's quad buttons lie behind UICamera::distanseUI.
    std::vector<AudioClip> audioClips;

    std::shared_ptr<engine::Font> fontRussian;
    std::shared_ptr<engine::Font> fontEnglish;
    int fontSizeEnglish = 0;
    int fontSizeWideScreenEnglish = 0;
    int fontSizeRussian = 0;
    int fontSizeWideScreenRussian = 0;

    virtual void Create() {}
    /// Opens the screen on one of its pages.
    virtual void Create(int /*idx*/) {}
    virtual void DestroyElements() {}

    bool IsCreated() const { return create; }
    void SetIsCreated(bool value) { create = value; }

    std::shared_ptr<engine::Font> LocalFont() const;
    int CurrentDeviceScreenFontSize() const;

    /// Plays one of `audioClips` once.
    void PlayClip(int index) const;

    bool IsResourcesLoaded() const override { return isResourceLoaded; }
    /// Calls LoadSprites, unless the resources are loaded.
    void LoadResources() override;
    /// Releases everything that came through LoadSprite.
    void UnLoadResources() override;

    /// The resource path of a menu picture such as "/Buttons/greenButton".
    static std::string MenuPath(std::string_view path);

    glm::vec2 Border() const override { return border; }
    void SetBorder(glm::vec2 value) override { border = value; }
    float DistanseOffset() const override { return distansePerOffset; }
    void SetDistanseOffset(float value) override { distansePerOffset = value; }
    float DistanseZ() const override { return distansePerZ; }
    void SetDistanseZ(float value) override { distansePerZ = value; }
    float DistanseAngle() const override { return distansePerAngle; }
    void SetDistanseAngle(float value) override { distansePerAngle = value; }
    float DistanseOffsetAngle() const override { return distansePerOffsetAngle; }
    void SetDistanseOffsetAngle(float value) override { distansePerOffsetAngle = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }

protected:
    /// False when the screen is open already. Otherwise loads its resources and, if it is ILocalized, its texts.
    bool BeginCreate();
    /// Marks the screen open and starts its per-frame step.
    void EndCreate();
    /// Marks the screen closed, stops its per-frame step and releases its resources.
    void EndDestroy();

    virtual void LoadSprites() {}

    /// A menu picture, kept loaded until the screen's resources are released. Quads take its `texture`.
    engine::Sprite LoadSprite(std::string_view path);
    /// The same, shown by `image`, which the release leaves blank.
    void LoadSprite(engine::Image& image, std::string_view path);
    /// The same, kept in `member`, which the release empties. It must be a field of this screen, not a vector's item.
    void LoadSprite(engine::Sprite& member, std::string_view path);

private:
    struct Loaded {
        std::vector<engine::Sprite> sprites;
        std::vector<engine::Ref<engine::Image>> images;
        std::vector<engine::Sprite*> members;
    };

    bool isResourceLoaded = false;
    engine::Transient<Loaded> loadedSprites;

    glm::vec2 border{20, -20};
    float distansePerAngle = 2.5f;
    float distansePerZ = 0.02f;
    float distansePerOffset = 0.1f;
    float distansePerOffsetAngle = 0.005f;
    float speed = 15;
};

}  // namespace arkon
