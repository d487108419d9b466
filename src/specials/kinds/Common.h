#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace arkon {

// What several kinds of special do alike.

class AiControll;
class Special;
class UpperBody;

/// Those on the field.
std::vector<engine::Ref<AiControll>> ActiveEnemies();
std::vector<engine::Ref<UpperBody>> ActiveTorsos();

/// These two leave the light alone while a special that darkens the field is running.
void DimField();
void RestoreFieldLight(float seconds);

/// A developer's button, for the immediate-mode pass, that fires the special whatever its state.
void OfferDebugButton(Special& special, glm::vec2 topLeft, std::string_view caption);

}  // namespace arkon
