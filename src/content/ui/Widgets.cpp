/*
 * Builds the parts of the menus as small trees of scene objects. The add functions lay out a child
 * under the given parent, put a component on it and return a reference, so that the caller can go
 * on to change it. Pictures pass through addImage, which takes its rectangle from addGroup and its
 * art from uiSprite; panels, icons, backdrops, buttons and bars then adjust the result. Labels
 * take their style from textStyle, and two tables turn a colour enum into sprite names.
 */
#include "content/ui/Widgets.h"

#include <array>

namespace arkon::content {

using engine::Button;
using engine::Image;
using engine::Label;
using engine::SceneObject;
using engine::ValueBar;

namespace {

// One colour in its two shapes: addButton takes the oblong, addIconButton the round.
struct ButtonSprites {
    std::string_view oblong;
    std::string_view round;
};

/// By ButtonColor.
constexpr std::array<ButtonSprites, 5> kButtonSprites{{{"Buttons/greenButton", "Buttons/roundGreen"},
                                                       {"Buttons/blueButton", "Buttons/roundBlue"},
                                                       {"Buttons/redButton", "Buttons/roundRed"},
                                                       {"Buttons/goldButton", "Buttons/roundGold"},
                                                       {"Buttons/greyButton", "Buttons/roundGrey"}}};
/// By BarColor.
constexpr std::array<std::string_view, 4> kBarSprites{"Bars/life", "Bars/energy", "Bars/progress", "Bars/danger"};

/// A button's face lies a little above its middle, over its lip.
constexpr Edges kCaptionMargins{26, 8, 26, 18};
// The fill is inset by this much on all sides, so that the frame shows around it: a bar of 300 by
// 40 holds a fill of 284 by 24.
constexpr float kBarFrame = 8;
constexpr float kScrollBarWidth = 12;

// `object` may be a frame around the fill, as in addBar, or the fill's own object, as in
// addCoverBar.
ValueBar& addFilledBar(SceneObject& object, Image& fill) {
    auto& bar = object.add<ValueBar>();
    bar.fillImage = fill;
    return bar;
}

}  // namespace

SceneObject& addCanvas(SceneObject& parent, std::string name, float order) {
    return engine::Canvas::addTo(parent.addChild(std::move(name)), order).object();
}

SceneObject& addGroup(SceneObject& parent, std::string name, const Layout& layout) {
    return engine::CanvasRect::addChild(parent, std::move(name), layout).object();
}

SceneObject& addPanel(SceneObject& parent, std::string name, const Layout& layout, std::string_view sprite) {
    Image& image = addImage(parent, std::move(name), layout, sprite);
    image.blocksTouches = true;
    return image.object();
}

Image& addImage(SceneObject& parent, std::string name, const Layout& layout, std::string_view sprite) {
    auto& image = addGroup(parent, std::move(name), layout).add<Image>();
    // With no name the sprite stays unset and uiSprite is not asked for an empty path. addShade
    // relies on this.
    if (!sprite.empty()) image.sprite = uiSprite(sprite);
    return image;
}

Image& addIcon(SceneObject& parent, std::string name, const Layout& layout, std::string_view sprite) {
    Image& image = addImage(parent, std::move(name), layout, sprite);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& addBackdrop(SceneObject& parent, std::string name, std::string_view sprite) {
    Image& image = addImage(parent, std::move(name), stretched(), sprite);
    image.fit = Image::Fit::Cover;
    image.blocksTouches = true;
    return image;
}

Image& addShade(SceneObject& parent, std::string name, float alpha) {
    Image& image = addBackdrop(parent, std::move(name));
    // Replaces the Cover fit from addBackdrop, as there is no picture here to keep in shape. The
    // stretched rectangle and blocksTouches stay, whatever the alpha.
    image.fit = Image::Fit::Solid;
    image.setColor(engine::withAlpha(engine::kBlack, alpha));
    return image;
}

Label& addLabel(SceneObject& parent, std::string name, const Layout& layout, TextLook look, std::string text,
                Anchor anchor) {
    auto& label = addGroup(parent, std::move(name), layout).add<Label>();
    label.text = std::move(text);
    label.style = textStyle(look);
    // Set after the style, which is assigned whole and would overwrite it.
    label.style.anchor = anchor;
    label.setColor(look == TextLook::Small ? colors::kMuted : colors::kText);
    label.wraps = look == TextLook::Body || look == TextLook::Small;
    return label;
}

Button& addButton(SceneObject& parent, std::string name, const Layout& layout, ButtonColor color, std::string caption) {
    // The enum's value is the row in the table, so the two must keep the same order: Gold is 3 and
    // gives "Buttons/goldButton". A value past the end makes at() throw.
    Button& button = addImageButton(parent, std::move(name), layout, kButtonSprites.at(static_cast<int>(color)).oblong);
    // Made even for an empty caption, so that there is a label to fill later.
    addLabel(button.object(), "Text", stretched(kCaptionMargins), TextLook::Caption, std::move(caption));
    return button;
}

Button& addIconButton(SceneObject& parent, std::string name, const Layout& layout, ButtonColor color,
                      std::string_view icon) {
    SceneObject& object =
        addIcon(parent, std::move(name), layout, kButtonSprites.at(static_cast<int>(color)).round).object();
    // The picture takes 0.6 of the button each way, from 0.2 to 0.8 and from 0.22 to 0.82: on a
    // button 120 square it has 72 by 72.
    addIcon(object, "Icon", between({0.2f, 0.22f}, {0.8f, 0.82f}), icon);
    return object.add<Button>();
}

Button& addImageButton(SceneObject& parent, std::string name, const Layout& layout, std::string_view sprite) {
    return addImage(parent, std::move(name), layout, sprite).object().add<Button>();
}

ValueBar& addBar(SceneObject& parent, std::string name, const Layout& layout, BarColor color) {
    SceneObject& frame = addImage(parent, std::move(name), layout, "Bars/frame").object();
    const std::string_view sprite = kBarSprites.at(static_cast<int>(color));
    return addFilledBar(frame, addImage(frame, "Fill", stretched(Edges::all(kBarFrame)), sprite));
}

ValueBar& addCoverBar(SceneObject& parent, std::string name, const Layout& layout) {
    Image& cover = addImage(parent, std::move(name), layout, "Panels/plain");
    cover.setColor(engine::withAlpha(colors::kInk, 0.7f));
    cover.borderScale = 1.6f;  // As round as the corners of a special's picture.
    // The cover is held at its bottom edge, so it is the top edge that sinks.
    cover.fillFrom = Anchor::Bottom;
    ValueBar& bar = addFilledBar(cover.object(), cover);
    // A bar starts full, which here would look like a cooldown already running.
    bar.setValue(0);
    return bar;
}

engine::InputField& addInputField(SceneObject& parent, std::string name, const Layout& layout,
                                  std::string placeholder) {
    auto& field = addImage(parent, std::move(name), layout, "Panels/inset").object().add<engine::InputField>();
    // Both labels stand in this one group, so typed text and placeholder share the same margins.
    SceneObject& area = addGroup(field.object(), "Text Area", stretched({32, 8, 32, 8}));
    field.placeholder = addLabel(area, "Placeholder", stretched(), TextLook::Body, std::move(placeholder));
    field.placeholder->setColor(colors::kMuted);
    field.textLabel = addLabel(area, "Text", stretched(), TextLook::Heading);
    // What is typed shows as it stands; markup in it is not taken as formatting.
    field.textLabel->richText = false;
    return field;
}

void setUpScrollView(engine::ScrollView& view, const engine::GridLayout& grid) {
    view.grid = grid;
    view.cellTemplate = addGroup(view.object(), "CellTemplate", centered(grid.cellSize));
    // The template is a child of the view like any other, and would show as a stray empty cell if
    // it were active.
    view.cellTemplate->setActive(false);

    // The track lies along the direction of scrolling and stops short by the padding at both ends:
    // with a padding of 20, a view 600 high gets a track 560 long.
    const float end = grid.padding;
    const Layout side = grid.direction == engine::GridLayout::Direction::Vertical
                            ? alongRight(kScrollBarWidth, {.top = end, .bottom = end})
                            : alongBottom(kScrollBarWidth, {.left = end, .right = end});
    SceneObject& track = addImage(view.object(), "ScrollBar", side, "Bars/scrollTrack").object();
    view.thumb = addImage(track, "Thumb", stretched(), "Bars/scrollThumb").canvasRect();
}

}  // namespace arkon::content
