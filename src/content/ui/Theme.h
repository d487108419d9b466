#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/Sprite.h"
#include "engine/canvas/text/TextStyle.h"

namespace engine {
class Material;
}

// The look that all screens share. Lengths are in canvas units: a screen is 1242 high, and 2208 wide on a phone or
// 1656 on a tablet.
namespace arkon::content {

namespace colors {
inline const engine::Color kText = engine::rgb(0xF2F8FF);
inline const engine::Color kMuted = engine::rgb(0x9FB6D4);
inline const engine::Color kPower = engine::rgb(0x8AEFFF);
inline const engine::Color kMoney = engine::rgb(0xF4E386);
inline const engine::Color kLife = engine::rgb(0xAEFF8A);
inline const engine::Color kDanger = engine::rgb(0xFF6767);
inline const engine::Color kInk = engine::rgb(0x0A1226);  ///< Outlines and shades.
}  // namespace colors

/// What covers what. These rank with the depths of cameras, so a camera can draw between two canvases.
namespace order {
inline constexpr float kBackdrop = 10;
inline constexpr float kQuads = 15;  ///< The UI camera.
inline constexpr float kHud = 20;
inline constexpr float kScreen = 30;
inline constexpr float kDialog = 40;
inline constexpr float kQuestion = 45;  ///< The yes/no window.
inline constexpr float kNotices = 48;   ///< Read wherever they are posted: over every screen and window.
inline constexpr float kLoading = 50;
}  // namespace order

/// The least side of anything to tap: 44 pixels on a screen 720 high.
inline constexpr float kSmallestTap = 76;
/// Between the screen's edge and what stands near it.
inline constexpr float kScreenMargin = 40;

/// A label shrinks below its look's size where its rectangle is too small.
enum class TextLook {
    Title,    ///< 84, bold, outlined: the name of a screen or a window.
    Heading,  ///< 58, bold: the name of a tile or a section.
    Caption,  ///< 54, bold, outlined: on a button.
    Number,   ///< 44, bold, outlined: on bars, and anything over the battle.
    Body,     ///< 48, wrapped: questions and descriptions.
    Small,    ///< 36, wrapped, muted: hints.
};

engine::TextStyle textStyle(TextLook look);

/// A sprite of the menus' folder, such as "Panels/window".
engine::Sprite uiSprite(std::string_view path);

/// For the images of things that are locked or not yet earned.
std::shared_ptr<engine::Material> greyMaterial();

}  // namespace arkon::content
