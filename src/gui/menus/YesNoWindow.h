#pragma once

#include <string>

#include "core/localization/ILocalized.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "gui/menus/MenuParentNew.h"

namespace engine {
class Button;
class Canvas;
class InputField;
class Label;
}  // namespace engine

namespace arkon {

/// The one modal window: a question, a notice or a name entry. An opening shows the message, the title and the input
/// field together, and the caller then chooses among them:
///
///     window.Create({*this, &Shop::Buy}, {}, question);
///     window.ShowMessage();
///
/// A request while the window is open only adds its callbacks; one while it is closing opens it afresh.
class YesNoWindow : public MenuParentNew, public ILocalized {
public:
    /// Gets 0. It may be empty.
    using Callback = engine::Binding<int>;

    static inline engine::Ref<YesNoWindow> instance;

    engine::Ref<engine::SceneObject> yesNoCanvas;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> textLabel;
    engine::Ref<engine::Button> yesButtonObject;
    engine::Ref<engine::Button> noButtonObject;
    engine::Ref<engine::Canvas> currentRaycaster;  ///< A caller's canvas; the close lets it take touches again.

    /// Called after the close has begun, and dropped when it ends.
    engine::Event<int> Yes;
    engine::Event<int> No;

    std::string notEnoughMoney;  ///< Known from the first opening on.
    engine::Rect infoRect;       ///< Kept for callers.

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    void Create() override;
    /// Yes and No. The window stands in the middle of the screen whatever `pos` is.
    void Create(const Callback& yesFunc, const Callback& noFunc, std::string info);
    void Create(const Callback& yesFunc, const Callback& noFunc, std::string info, glm::vec2 pos);
    /// Yes alone when `center`.
    void Create(const Callback& yesFunc, bool center, const Callback& noFunc, std::string info, glm::vec2 pos);
    void CreateYesOnly(const Callback& yesFunc, std::string info);
    /// No alone, in the middle, with the caption that it last had.
    void Create(const Callback& noFunc, std::string info);
    /// No alone, in its usual place.
    void Create(const Callback& noFunc, std::string info, glm::vec2 pos);

    /// Hides the title and the input field.
    void ShowMessage();
    /// Hides the message, and starts the typing in an empty field.
    void ShowNameEntry(std::string title);
    /// Makes `canvas` deaf to touches until the window closes.
    void BlockCanvas(engine::Canvas& canvas);
    /// A disabled Yes is grey. Every opening enables it.
    void SetYesEnabled(bool enabled);

    std::string YesText() const;
    void SetYesText(std::string text);
    std::string NoText() const;
    void SetNoText(std::string text);
    void RestoreDefaultTexts();

    /// Also while it is closing.
    bool IsOpen() const { return create; }
    /// The panel, as a quad's rectangle.
    engine::Rect BackgroundRect() const;
    /// Open and not yet answered. An answered window gives way to the next question.
    bool IsAsking() const { return create && !closing; }

    /// Fades out; the window counts as open for another second.
    void DestroyElements() override;
    void DoLocalize() override;

    // Bound to the controls.
    void YesButton(int idx);
    void NoButton(int idx);
    void OnSelect(const std::string& data);
    void OnDeselect(const std::string& data);
    void OnValueChanged(const std::string& data);

private:
    enum class Buttons { YesAndNo, YesInMiddle, NoInMiddle, NoAlone };

    void LoadSprites() override;
    void Request(Buttons wanted, const Callback& yesFunc, const Callback& noFunc, std::string info);
    void ArrangeButtons();
    void Show();
    void Answer(const engine::Event<int>& callbacks);
    void DoDestroy();

    Buttons buttons = Buttons::YesAndNo;
    bool closing = false;
    std::string infoText;
    std::string yesString;
    std::string noString;
    engine::Tween fade;
};

}  // namespace arkon
