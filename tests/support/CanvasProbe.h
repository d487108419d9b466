#pragma once

#include <string>
#include <string_view>

#include "support/Harness.h"

// Plays a canvas as a player does. A path such as "HubCanvas/NextButton" is followed as SceneObject::findChild does,
// from the top of the scene; where several objects match, one that is showing comes first.
namespace harness {

/// False when nothing has the path.
engine::Ref<engine::SceneObject> findElement(std::string_view path);

/// Whether the element is active, with its centre on the screen and not clipped away.
bool isShowing(std::string_view path);
/// Why a finger on the element's centre would not reach it; empty when it would.
std::string whyUntouchable(std::string_view path);
/// The element's centre in screen pixels.
glm::vec2 centerOf(std::string_view path);

/// Taps the element's centre. Fails the test, and taps nothing, when the element is missing, hidden or covered.
void tap(Harness& play, std::string_view path);
/// Drags from the element's centre by so many screen pixels and lets go while still moving.
void drag(Harness& play, std::string_view path, glm::vec2 by, double seconds = 0.3);
/// Taps an input field, erases what it holds and types `text`.
void typeInto(Harness& play, std::string_view path, std::string_view text);

/// The text of the element's label, or of the first one below it, tags and all.
std::string textOf(std::string_view path);

}  // namespace harness
