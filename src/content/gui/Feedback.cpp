/*
 * Gives buttons their press animation and sounds; the pass over a canvas skips buttons that
 * already have a ButtonAnimation, so it can follow individual set-up or be repeated.
 */
#include "content/gui/Feedback.h"

#include "content/Sounds.h"

namespace arkon::content {

ButtonAnimation& addFeedback(engine::Button& button) {
    auto& feedback = button.object().add<ButtonAnimation>();
    feedback.touchDownSound = sound("Ui/ButtonDown");
    feedback.touchUpSound = sound("Ui/ButtonUp");
    return feedback;
}

void addFeedbackToButtons(engine::SceneObject& canvas) {
    for (const auto& button : canvas.getAllInTree<engine::Button>()) {
        if (!button->object().get<ButtonAnimation>()) addFeedback(*button);
    }
}

}  // namespace arkon::content
