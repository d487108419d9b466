/*
 * Looks the text up at each enabling, so a label already showing keeps its old language.
 */
#include "core/localization/LocalizedLabel.h"

#include "core/localization/Localization.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void LocalizedLabel::onEnable() {
    object().get<engine::Label>()->text = Localization::GetString(section, attribute);
}

}  // namespace arkon
