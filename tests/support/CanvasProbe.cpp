/*
 * Finds canvas elements by path and touches them only where a finger would really arrive.
 * whyUnseen and whyUntouchable give a reason in words, and an empty string means that nothing is
 * in the way. tap and drag turn such a reason into a test failure and then do nothing, while
 * typeInto and textOf first look for the component they need. Each call searches the scene again,
 * so no element is remembered between calls.
 */
#include "support/CanvasProbe.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectMath.h"

namespace harness {

using engine::Ref;
using engine::SceneObject;

namespace {

// Goes depth first, and each part of the path may lie at any depth below the one before it. With
// objects nested as A/A/B, the path "A/B" lists B twice, once through each A, so the list is not
// free of duplicates.
void collectMatches(SceneObject& under, std::string_view path, std::vector<Ref<SceneObject>>& matches) {
    const std::size_t slash = path.find('/');
    // Without a slash the count is npos, which makes substr take the whole path.
    const std::string_view name = path.substr(0, slash);
    for (const auto& child : under.children()) {
        if (child->name() != name) continue;
        if (slash == std::string_view::npos) {
            matches.emplace_back(*child);
        } else {
            collectMatches(*child, path.substr(slash + 1), matches);
        }
    }
    // A second pass, after the direct children, so that a match starting at this level comes
    // before those that start deeper.
    for (const auto& child : under.children()) collectMatches(*child, path, matches);
}

glm::vec2 centerOf(const SceneObject& element) {
    const Ref<engine::CanvasRect> rect = element.get<engine::CanvasRect>();
    return rect ? engine::centerOf(rect->screenRect()) : glm::vec2(element.position());
}

// The null check must come first, as the rest reads the element. Only the centre is judged: an
// element half off the screen still counts as seen while its centre is on it.
std::string whyUnseen(const Ref<SceneObject>& element) {
    if (!element) return "there is no such object";
    if (!element->activeInScene()) return "it is hidden";
    const glm::vec2 center = centerOf(*element);
    if (!engine::rectBetween({0, 0}, engine::canvases().screenSize()).contains(center)) return "it is off the screen";
    // Starts at the element itself, so its own ClipArea counts as well as those of its parents.
    for (Ref<SceneObject> above = element; above; above = above->parent()) {
        const Ref<engine::ClipArea> clip = above->get<engine::ClipArea>();
        if (clip && !clip->canvasRect().containsScreenPoint(center)) return "it is clipped by " + above->path();
    }
    return {};
}

bool mustBeTouchable(std::string_view path) {
    const std::string reason = whyUntouchable(path);
    if (!reason.empty()) fail(fmt::format("Can't touch \"{}\": {}", path, reason));
    return reason.empty();
}

template <class T>
Ref<T> mustFind(std::string_view path, std::string_view kind) {
    const Ref<SceneObject> element = findElement(path);
    const Ref<T> found = element ? element->getInTree<T>() : nullptr;
    if (!found) fail(fmt::format("There is no {} at \"{}\"", kind, path));
    return found;
}

}  // namespace

Ref<SceneObject> findElement(std::string_view path) {
    std::vector<Ref<SceneObject>> matches;
    collectMatches(engine::sceneRoot(), path, matches);
    const auto showing = std::ranges::find_if(matches, [](const auto& match) { return match->activeInScene(); });
    if (showing != matches.end()) return *showing;
    // A hidden match is better than none: whyUnseen can then say that it is hidden, not that it
    // doesn't exist.
    return matches.empty() ? nullptr : matches.front();
}

bool isShowing(std::string_view path) {
    return whyUnseen(findElement(path)).empty();
}

std::string whyUntouchable(std::string_view path) {
    const Ref<SceneObject> element = findElement(path);
    // Past this line the element is known to exist, so it can be used without another check.
    if (std::string reason = whyUnseen(element); !reason.empty()) return reason;
    const Ref<engine::Canvas> canvas = element->getInParents<engine::Canvas>();
    if (!canvas || !canvas->takesTouches) return "it is on no canvas that takes touches";

    const Ref<SceneObject> hit = engine::canvases().hit(centerOf(*element));
    if (!hit) return "fingers pass through it";
    const Ref<SceneObject> listener = engine::listenerFor(hit);
    // Hitting a part of the element is as good as hitting it, and so is hitting something that
    // shares its listener. The listener is checked for null because two objects without one would
    // otherwise compare as equal.
    const bool reached = hit->isWithin(*element) || (listener && listener == engine::listenerFor(element));
    return reached ? "" : "the finger lands on " + hit->path();
}

glm::vec2 centerOf(std::string_view path) {
    const Ref<engine::CanvasRect> rect = mustFind<engine::CanvasRect>(path, "canvas element");
    // The zero is only a filler, since mustFind has already failed the test.
    return rect ? centerOf(rect->object()) : glm::vec2(0);
}

void tap(Harness& play, std::string_view path) {
    if (mustBeTouchable(path)) play.tap(centerOf(path));
}

void drag(Harness& play, std::string_view path, glm::vec2 by, double seconds) {
    if (mustBeTouchable(path)) play.drag(centerOf(path), centerOf(path) + by, seconds);
}

void typeInto(Harness& play, std::string_view path, std::string_view text) {
    const Ref<engine::InputField> field = mustFind<engine::InputField>(path, "input field");
    if (!field) return;
    tap(play, path);
    // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but one Backspace.
    for (std::size_t left = engine::decodeUtf8(field->text()).size(); left > 0; --left) {
        play.pressKey(engine::Key::Backspace);
    }
    play.type(text);
}

std::string textOf(std::string_view path) {
    const Ref<engine::Label> label = mustFind<engine::Label>(path, "label");
    return label ? label->text : "";
}

}  // namespace harness
