#include "gui/menus/YesNoWindow.h"

#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/InputField.h"
#include "engine/platform/Device.h"
#include "gui/menus/Elements.h"

namespace arkon {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kClosingSeconds = 1;
constexpr int kOpeningSound = 0;

std::string& captionOf(const engine::Button& button) {
    return Find<engine::Label>(button.object(), "Text").text;
}

engine::Tween fadeTo(engine::ElementGroup& group, float alpha) {
    return engine::tweenValue(group, group.alpha, alpha, kFadeSeconds, [&group](float value) { group.alpha = value; })
        .unscaled();
}

}  // namespace

void YesNoWindow::Create(const Callback& yesFunc, const Callback& noFunc, std::string info) {
    Request(Buttons::YesAndNo, yesFunc, noFunc, std::move(info));
}

void YesNoWindow::Create(const Callback& yesFunc, const Callback& noFunc, std::string info, glm::vec2 /*pos*/) {
    Request(Buttons::YesAndNo, yesFunc, noFunc, std::move(info));
}

void YesNoWindow::Create(const Callback& yesFunc, bool center, const Callback& noFunc, std::string info,
                         glm::vec2 /*pos*/) {
    Request(center ? Buttons::YesInMiddle : Buttons::YesAndNo, yesFunc, noFunc, std::move(info));
}

void YesNoWindow::CreateYesOnly(const Callback& yesFunc, std::string info) {
    engine::logInfo("HERE-YES-ONLY");
    Request(Buttons::YesInMiddle, yesFunc, {}, std::move(info));
}

void YesNoWindow::Create(const Callback& noFunc, std::string info) {
    engine::logInfo("HERE-noFunc-2-params");
    Request(Buttons::NoInMiddle, {}, noFunc, std::move(info));
}

void YesNoWindow::Create(const Callback& noFunc, std::string info, glm::vec2 /*pos*/) {
    engine::logInfo("HERE-noFunc-3-params");
    Request(Buttons::NoAlone, {}, noFunc, std::move(info));
}

void YesNoWindow::Request(Buttons wanted, const Callback& yesFunc, const Callback& noFunc, std::string info) {
    if (closing) DoDestroy();
    buttons = wanted;
    Yes.subscribe(*this, yesFunc);
    No.subscribe(*this, noFunc);
    infoText = std::move(info);
    Create();
}

void YesNoWindow::Create() {
    engine::logInfo("Call create....");
    if (!BeginCreate()) return;
    UIAnimation::StopAllCalls(*this);

    yesNoCanvas->setActive(true);
    inputField->object().setActive(true);
    nameLabel->object().setActive(true);
    textLabel->object().setActive(true);
    textLabel->text = infoText;
    ArrangeButtons();

    PlayClip(kOpeningSound);
    EndCreate();
    Show();
}

void YesNoWindow::LoadSprites() {
    LoadSprite(*yesButtonObject->object().get<engine::Image>(), "/Buttons/greenButton");
    LoadSprite(*noButtonObject->object().get<engine::Image>(), "/Buttons/blueButton");
}

void YesNoWindow::DoLocalize() {
    yesString = Localization::GetCommonString("yes");
    noString = Localization::GetCommonString("no");
    notEnoughMoney = Localization::GetString("PopoutMenu", "notEnoughMoney");
    if (BeginLocalize()) RestoreDefaultTexts();
}

void YesNoWindow::ArrangeButtons() {
    const auto put = [this](const engine::Button& button, std::string_view place, bool shown) {
        button.object().setParent(yesNoCanvas->child(place), engine::Keep::LocalPose);
        button.object().setActive(shown);
    };
    const bool hasYes = buttons == Buttons::YesAndNo || buttons == Buttons::YesInMiddle;
    put(*yesButtonObject, buttons == Buttons::YesInMiddle ? "CenterPos" : "YesPos", hasYes);
    put(*noButtonObject, buttons == Buttons::NoInMiddle ? "CenterPos" : "NoPos", buttons != Buttons::YesInMiddle);

    SetYesEnabled(true);
    if (hasYes) SetYesText(yesString);
    if (buttons == Buttons::YesAndNo) SetNoText(noString);
}

void YesNoWindow::Show() {
    engine::setTweensUnscaledByDefault(true);
    auto& group = *yesNoCanvas->get<engine::ElementGroup>();
    group.alpha = 0;
    group.touchable = true;
    fade = fadeTo(group, 1);
}

void YesNoWindow::ShowMessage() {
    textLabel->object().setActive(true);
    nameLabel->object().setActive(false);
    inputField->object().setActive(false);
}

void YesNoWindow::ShowNameEntry(std::string title) {
    textLabel->object().setActive(false);
    nameLabel->text = std::move(title);
    inputField->setText({});
    inputField->focus();
}

void YesNoWindow::BlockCanvas(engine::Canvas& canvas) {
    currentRaycaster = canvas;
    canvas.takesTouches = false;
}

void YesNoWindow::SetYesEnabled(bool enabled) {
    SetButtonEnabled(*yesButtonObject, enabled);
}

std::string YesNoWindow::YesText() const {
    return captionOf(*yesButtonObject);
}

void YesNoWindow::SetYesText(std::string text) {
    captionOf(*yesButtonObject) = std::move(text);
}

std::string YesNoWindow::NoText() const {
    return captionOf(*noButtonObject);
}

void YesNoWindow::SetNoText(std::string text) {
    captionOf(*noButtonObject) = std::move(text);
}

void YesNoWindow::RestoreDefaultTexts() {
    SetYesText(yesString);
    SetNoText(noString);
}

engine::Rect YesNoWindow::BackgroundRect() const {
    const engine::Rect rect = Find<engine::CanvasRect>(*yesNoCanvas, "Background").screenRect();
    return {rect.x + rect.width / 2, engine::device().height - rect.y - rect.height / 2, rect.width, rect.height};
}

void YesNoWindow::YesButton(int /*idx*/) {
    engine::logInfo("HERE-5");
    Answer(Yes);
}

void YesNoWindow::NoButton(int /*idx*/) {
    engine::logInfo("HERE-4");
    Answer(No);
}

void YesNoWindow::Answer(const engine::Event<int>& callbacks) {
    if (!create || closing) return;
    DestroyElements();
    callbacks(0);
}

void YesNoWindow::DestroyElements() {
    if (currentRaycaster) {
        engine::logInfo("currentRaycaster = {}", currentRaycaster->takesTouches ? "True" : "False");
        currentRaycaster->takesTouches = true;
    }
    if (!create || closing) return;
    closing = true;
    inputField->unfocus();

    // While it can be seen it swallows a second tap; after that it must not keep fingers from the screen beneath.
    auto& group = *yesNoCanvas->get<engine::ElementGroup>();
    fade.kill();
    fade = fadeTo(group, 0).onComplete([&group] { group.touchable = false; });
    UIAnimation::DoRealDelayCall(*this, [this] { DoDestroy(); }, kClosingSeconds);
}

void YesNoWindow::DoDestroy() {
    fade.kill();
    yesButtonObject->object().setParent(yesNoCanvas->child("YesPos"), engine::Keep::LocalPose);
    noButtonObject->object().setParent(yesNoCanvas->child("NoPos"), engine::Keep::LocalPose);
    yesNoCanvas->setActive(false);
    textLabel->object().setActive(false);
    Yes.clear();
    No.clear();
    buttons = Buttons::YesAndNo;
    closing = false;
    EndDestroy();
}

void YesNoWindow::OnSelect(const std::string& data) {
    engine::logInfo("OnSelect = {}", data);
}

void YesNoWindow::OnDeselect(const std::string& data) {
    engine::logInfo("OnDeselect = {}", data);
}

void YesNoWindow::OnValueChanged(const std::string& data) {
    engine::logInfo("OnValueChanged = {}", data);
}

}  // namespace arkon
