#include "autoplay/Navigation.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "autoplay/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "support/CanvasProbe.h"

namespace autoplay {
namespace {

constexpr double kPatience = 120;  ///< Seconds, outside a battle.

/// Where the game asks for a name it can't go on without: after the last profile is deleted.
constexpr std::string_view kNameField = "YesNoCanvas/InputField";
constexpr std::string_view kName = "Player";

/// The buttons that lead toward the hub or on with the battle, best first.
constexpr std::array<std::string_view, 8> kWaysOut{"NoButton",    "CloseButton", "SkipButton", "ButtonCancel",
                                                   "PauseButton", "BackButton",  "NextButton", "Play"};

/// A known way out, or else the only button there is; with none, a name where one is asked for.
void tapWayOut(Session& session) {
    const std::vector<SeenButton> buttons = buttonsInReach();
    for (const std::string_view name : kWaysOut) {
        const auto found = std::ranges::find(buttons, name, &SeenButton::name);
        if (found != buttons.end()) return session.tap(found->point);
    }
    if (buttons.size() == 1) return session.tap(buttons.front().point);
    if (buttons.empty() && session.tap(kNameField) && engine::input().textEntry()) {
        engine::input().feedText(kName);
        session.step();
    }
}

std::string describeScreen() {
    std::string text = "showing";
    for (const auto& canvas : engine::sceneRoot().getAllInTree<engine::Canvas>()) {
        if (canvas->object().activeInScene()) text += " " + canvas->object().name();
    }
    text += "; in reach:";
    for (const SeenButton& button : buttonsInReach()) text += " " + button.name;
    return text;
}

}  // namespace

void returnToHub(Session& session, const std::function<void()>& fight) {
    double lastProgress = session.now();
    while (!isOnHub()) {
        if (isFighting()) {
            fight();
            lastProgress = session.now();
        } else if (session.now() < lastProgress + kPatience) {
            tapWayOut(session);
            session.wait(kReactionTime);
        } else {
            throw Failure("A screen can't be left: " + describeScreen());
        }
    }
}

bool tapInList(Session& session, std::string_view path, std::string_view list) {
    constexpr double kSwipeTime = 0.5;
    const float swipe = static_cast<float>(engine::device().height) / 4;
    for (const float direction : {1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f}) {
        if (session.tap(path)) return true;
        if (!harness::isShowing(list)) return false;
        const glm::vec2 middle = harness::centerOf(list);
        session.drag(middle, middle + glm::vec2(0, direction * swipe), kSwipeTime);
        session.wait(kScreenChangeTime);
    }
    return session.tap(path);
}

}  // namespace autoplay
