/*
 * Opens and closes screens and tracks the pictures they load. BeginCreate loads and localizes, the
 * screen then shows its canvas, and EndCreate marks it open; EndDestroy reverses this. Every
 * LoadSprite overload records what it hands out, so that UnLoadResources can find each user of a
 * picture before unloading it.
 */
#include "gui/menus/MenuParentNew.h"

#include <algorithm>

#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/localization/ILocalized.h"
#include "engine/Log.h"
#include "engine/canvas/Image.h"

namespace arkon {
namespace {

bool inRussian() {
    return Localization::GetLanguage() == Localization::Languages::Russian;
}

}  // namespace

std::shared_ptr<engine::Font> MenuParentNew::LocalFont() const {
    return inRussian() ? fontRussian : fontEnglish;
}

int MenuParentNew::CurrentDeviceScreenFontSize() const {
    // Phones have their own pair of sizes, and the language picks one of the two.
    if (TextureSelector::IsPhone()) return inRussian() ? fontSizeWideScreenRussian : fontSizeWideScreenEnglish;
    return inRussian() ? fontSizeRussian : fontSizeEnglish;
}

void MenuParentNew::PlayClip(int index) const {
    if (index < 0 || index >= std::ssize(audioClips)) {
        engine::logError("{} has no sound {}", object().path(), index);
        return;
    }
    SoundRK::PlayOnce(audioClips[index]);
}

void MenuParentNew::LoadResources() {
    if (isResourceLoaded) return;
    LoadSprites();
    isResourceLoaded = true;
}

void MenuParentNew::UnLoadResources() {
    // Images and members let go first, so that none still holds a sprite when it is unloaded. An
    // image may have been destroyed since, hence the check.
    for (const auto& image : loadedSprites->images) {
        if (image) image->sprite = {};
    }
    for (engine::Sprite* member : loadedSprites->members) *member = {};
    for (engine::Sprite& sprite : loadedSprites->sprites) sprite.unload();
    loadedSprites = Loaded{};
    isResourceLoaded = false;
}

std::string MenuParentNew::MenuPath(std::string_view path) {
    // Nothing is put between the folder and the path, so the path brings its own leading slash.
    return ("NewMenuFinal/" + TextureSelector::TextureFolder()).append(path);
}

bool MenuParentNew::BeginCreate() {
    if (create) return false;
    LoadResources();
    // A screen opts in by also deriving from ILocalized; for others the cast gives null. Resources
    // are already loaded when DoLocalize runs.
    if (auto* localized = dynamic_cast<ILocalized*>(this)) localized->DoLocalize();
    return true;
}

void MenuParentNew::EndCreate() {
    create = true;
    setEnabled(true);
}

void MenuParentNew::EndDestroy() {
    // Cleared here, or the next BeginCreate would refuse to open the screen.
    create = false;
    setEnabled(false);
    UnLoadResources();
}

engine::Sprite MenuParentNew::LoadSprite(std::string_view path) {
    engine::Sprite sprite = engine::Sprite::load(MenuPath(path));
    // A picture used several times is listed once, so it is unloaded once.
    if (std::ranges::find(loadedSprites->sprites, sprite) == loadedSprites->sprites.end())
        loadedSprites->sprites.push_back(sprite);
    return sprite;
}

void MenuParentNew::LoadSprite(engine::Image& image, std::string_view path) {
    image.sprite = LoadSprite(path);
    loadedSprites->images.emplace_back(image);
}

void MenuParentNew::LoadSprite(engine::Sprite& member, std::string_view path) {
    member = LoadSprite(path);
    // Stores the member's address, which the release writes through, so the member must not move
    // or die before then.
    loadedSprites->members.push_back(&member);
}

}  // namespace arkon
