#pragma once

#include <string>

#include "engine/canvas/Element.h"
#include "engine/scene/Event.h"

namespace engine {

class Label;

/// One line of text that the player types. A tap on it starts the typing; Enter, Escape or a touch elsewhere ends it.
class InputField : public Element, public PointerListener {
public:
    InputField() { blocksTouches = true; }

    Ref<Label> textLabel;
    Ref<Label> placeholder;  ///< Shown while the field is empty.
    int characterLimit = 0;  ///< Of typed text; 0 for none.

    /// Each gets the field's text.
    Binding<std::string> onSelect;
    Binding<std::string> onDeselect;
    Binding<std::string> onChange;
    Event<std::string> changed;  ///< Listeners added at run time, called after `onChange`.

    const std::string& text() const { return text_; }
    /// Reports a change as typing does.
    void setText(std::string text);

    /// Starts the typing, if the field is showing.
    void focus();
    void unfocus();

    void onTap() override { focus(); }
    void onUpdate() override;
    void onDisable() override { unfocus(); }

private:
    bool isFocused() const { return *focused; }
    void takeTyping();
    bool isTouchedElsewhere() const;

    std::string text_;
    Transient<bool> focused;
};

}  // namespace engine
