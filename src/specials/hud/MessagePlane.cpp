/*
 * Builds a notice as a background quad under the notice centre, with icon and text in front, and
 * sends it on a slide that ends in RemoveSelf. Create lists it in the centre's messages and
 * RemoveSelf strikes it off, so the centre must exist before the first notice.
 */
#include "specials/hud/MessagePlane.h"

#include "core/Layers.h"
#include "core/timing/UIAnimation.h"
#include "gui/quads/Text3D.h"
#include "gui/quads/UICamera.h"
#include "specials/hud/MessagePlaneMain.h"
#include "specials/hud/QuadParts.h"

namespace arkon {

namespace {

// Shares of the notice's size, those along x counted from its centre.
constexpr float kTravel = 0.95f;
constexpr float kIconX = -0.3f;
constexpr float kIconHeight = 0.7f;
constexpr float kTextLeft = -0.42f;
constexpr float kTextLeftOfIcon = -0.2f;
constexpr float kTextRight = 0.42f;

}  // namespace

MessagePlane& MessagePlane::Create(const engine::Rect& rect, std::string message, const TexturePtr& icon,
                                   float seconds) {
    MessagePlaneMain& centre = *MessagePlaneMain::instance;
    auto& plane = GUIPlaneController::Create(rect, centre.background, true);
    plane.object().setParent(centre.object());
    plane.SetZ(UICamera::distanseUI + centre.distanseMessages);

    auto& notice = plane.object().add<MessagePlane>();
    notice.info = std::move(message);
    notice.plane = plane;
    notice.iconPlane = AttachIcon(plane, icon, rect.x + kIconX * rect.width, kIconHeight * rect.height);
    // The icon has to be attached first, because AddText asks whether it is visible. The layer is
    // set after both, so that it reaches them too.
    notice.AddText();
    plane.object().setLayerOfTree(layers::kNotices);
    centre.messages.emplace_back(notice);

    // At a width of 400 and a start of x = 1200, the centre travels 380 pixels to 820.
    UIAnimation::ScreenPositionTo(
        plane, {rect.x - kTravel * rect.width, rect.y}, seconds,
        {.type = UIAnimation::GUIType::ShowAndHide, .end = {notice, &MessagePlane::RemoveSelf}});
    return notice;
}

void MessagePlane::AddText() {
    const float left = iconPlane->Visible() ? kTextLeftOfIcon : kTextLeft;
    engine::Rect room = plane->ScreenRect();
    // The centre shifts while `room` still has its full width. At 400 pixels with an icon, it
    // moves 44 to the right and the width becomes 248; without one, it stays put and the width is
    // 336.
    room.x += room.width * (left + kTextRight) / 2;
    room.width *= kTextRight - left;
    AttachInFront(Text3D::CreateText(room, info, MessagePlaneMain::CurrentFontSize()), *plane);
}

void MessagePlane::RemoveSelf() {
    plane->Remove();
    MessagePlaneMain::RemoveNotification(*this);
}

}  // namespace arkon
