/*
 * Chooses the texture path at each enabling: "Menu/Title" becomes "Menu/TitleRu" in Russian and
 * stays as it is otherwise, even before a language has been chosen.
 */
#include "core/localization/LocalizedPicture.h"

#include "core/localization/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void LocalizedPicture::onEnable() {
    const bool russian = Localization::GetLanguage() == Localization::Languages::Russian;
    object().get<engine::Renderer>()->material()->texture =
        engine::load<engine::Texture>(russian ? englishPath + "Ru" : englishPath);
}

}  // namespace arkon
