/*
 * Runs the typing in a text field, from the tap that focuses it to the key or touch that ends it.
 * While it is focused, onUpdate blinks the caret, applies the frame's typing and only then looks
 * for a reason to stop. Edits go through setText, which keeps the label, the placeholder and the
 * listeners in step with the text.
 */
#include "engine/canvas/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;  ///< Real seconds.

}  // namespace

void InputField::setText(std::string text) {
    // takeTyping calls this in each focused frame, so unchanged text must not raise events.
    if (text == text_) return;
    text_ = std::move(text);
    if (textLabel) textLabel->text = text_;
    if (placeholder) placeholder->setEnabled(text_.empty());
    onChange(text_);
    changed(text_);
}

void InputField::focus() {
    if (!isRunning() || std::exchange(*focused, true)) return;
    input().setTextEntry(true);
    onSelect(text_);
}

void InputField::unfocus() {
    if (!std::exchange(*focused, false)) return;
    input().setTextEntry(false);
    if (textLabel) textLabel->showsCaret = false;
    onDeselect(text_);
}

void InputField::onUpdate() {
    if (!isFocused()) return;
    if (textLabel) textLabel->showsCaret = std::fmod(realTime(), kBlinkPeriod) < kBlinkPeriod / 2;
    takeTyping();
    if (input().pressed(Key::Enter) || input().pressed(Key::Escape) || isTouchedElsewhere()) unfocus();
}

void InputField::takeTyping() {
    std::string edited = text_;
    if (input().typed(Key::Backspace)) edited.resize(lastCharacterStart(edited));

    // Only this frame's typing is trimmed, a whole character at a time; text that setText made
    // longer than the limit stays. With a limit of 5, "abcd" plus "xyz" becomes "abcdx".
    const std::size_t kept = edited.size();
    edited += input().typedText();
    while (characterLimit > 0 && edited.size() > kept && std::ssize(decodeUtf8(edited)) > characterLimit) {
        edited.resize(lastCharacterStart(edited));
    }
    setText(std::move(edited));
}

bool InputField::isTouchedElsewhere() const {
    return std::ranges::any_of(input().touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !canvasRect().containsScreenPoint(touch.position);
    });
}

}  // namespace engine
