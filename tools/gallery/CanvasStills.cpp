/*
 * Sets up two stills of the interface: canvas widgets side by side, and text drawn without a
 * canvas. The first is built from panels, bars, buttons and a scrolling grid, then scrolled and
 * typed into through the harness, so it also shows the results of input. The second pairs
 * immediate drawing with text meshes in the scene. Their texts and values are fixed samples, with
 * no battle behind them.
 */
#include <fmt/format.h>

#include "content/ui/Widgets.h"
#include "engine/canvas/Immediate.h"
#include "engine/canvas/ItemView.h"
#include "engine/canvas/TextMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "gallery/Still.h"
#include "support/CanvasProbe.h"

namespace {

using namespace arkon::content;
using engine::SceneObject;

struct Tile {
    // The middle of an image name: "Airstrike" leads to
    // "NewUpgradeMenu/New/Specials/AirstrikeSpecial".
    std::string sprite;
    std::string name;
};

// Fills each cell from its item and its index. The parts are looked up by the names that
// addTileGrid() gives them, so a name must change in both places.
class TileGrid : public engine::ItemView<Tile> {
    void fillCell(engine::ScrollCell& cell) override {
        SceneObject& root = cell.object();
        const int index = cell.itemIndex();
        const auto icon = root.child("Icon").get<engine::Image>();
        icon->sprite = uiSprite(fmt::format("NewUpgradeMenu/New/Specials/{}Special", itemOf(cell).sprite));
        // The sixth tile is grey. The others get an explicit null, so that a cell filled again for
        // another item doesn't stay grey; the cover below is reset to 0 for the same reason.
        icon->material = index == 5 ? greyMaterial() : nullptr;
        root.child("Cover").get<engine::ValueBar>()->setValue(index == 4 ? 60 : 0);
        root.child("Name").get<engine::Label>()->text = itemOf(cell).name;
        // Prices rise by 250 a tile, from $250 on the first to $3000 on the twelfth.
        root.child("Buy/Text").get<engine::Label>()->text = fmt::format("${}", 250 * (index + 1));
    }
};

void addTileGrid(SceneObject& canvas) {
    // Begins at 42% of the width, where the window of addControls() ends; the two shares must
    // change together.
    SceneObject& well = addPanel(canvas, "Well", between({0.42f, 0}, {1, 1}, {0, 180, 40, 40}), "Panels/inset");
    auto& grid = addScrollView<TileGrid>(well, "Grid", stretched(Edges::all(10)),
                                         {.cellsPerLine = 3, .cellSize = {0, 440}, .spacing = {16, 16}, .padding = 20});
    // The card goes into the template, so it is built once and serves every tile.
    SceneObject& card = addPanel(*grid.cellTemplate, "Card", stretched(), "Panels/card");
    addCoverBar(addIcon(card, "Icon", at(Anchor::Top, {0, -28}, {210, 210})).object(), "Cover", stretched());
    addLabel(card, "Name", alongTop(60, {20, 244, 20}), TextLook::Heading).style.size = 42;
    addButton(card, "Buy", alongBottom(104, {28, 0, 28, 24}), ButtonColor::Green);
    // Twelve items at three a line make four lines: 4 * 440 + 3 * 16 + 2 * 20 = 1848 units of
    // content.
    grid.setItems({{"Airstrike", "Авиаудар"},
                   {"Atom", "Атомная бомба"},
                   {"Earthquake", "Землетрясение"},
                   {"Satellite", "Электроспутник"},
                   {"Shock", "Электростена"},
                   {"Freeze", "Заморозка"},
                   {"Mines", "Мины"},
                   {"Shield", "Щит"},
                   {"Storm", "Гроза"},
                   {"Laser", "Лазер"},
                   {"Time", "Замедление времени"},
                   {"Toxic", "Ядовитая бомба"}});
}

void addControls(SceneObject& canvas) {
    SceneObject& window = addPanel(canvas, "Window", between({0, 0}, {0.42f, 1}, {30, 170, 20, 30}));
    SceneObject& rows = addGroup(window, "Rows", stretched(Edges::all(56)));
    addLabel(rows, "Level", alongTop(100), TextLook::Title, "<size=70%>Уровень<size=100%> 23");
    // The size tags shrink the word against the number within one label.
    addLabel(rows, "Story", alongTop(230, {.top = 110}), TextLook::Body,
             "Башня выстояла! За точность начислено <color=#F4E386FF>$1,250</color>, но трое "
             "<color=#FF6767>сбежали</color> с поля боя.");
    auto& life = addBar(rows, "Life", alongTop(64, {.top = 360}), BarColor::Life);
    // Agrees with the label laid over it: 99 of 120 is 82.5%, rounded up.
    life.setValue(83);
    addLabel(life.object(), "Value", stretched(), TextLook::Number, "99/120");
    addBar(rows, "Energy", alongTop(56, {.top = 440}), BarColor::Energy).setValue(12);
    addInputField(rows, "Name", alongTop(104, {.top = 530}), "Ваше имя");
    addLabel(rows, "Hint", alongTop(90, {.top = 650}), TextLook::Small,
             "Quick jets of power vex the dozing black wall.");

    SceneObject& buttons = addGroup(rows, "Buttons", alongBottom(128));
    addButton(buttons, "Yes", inGrid(0, 3, 1, {12, 0}), ButtonColor::Green, "Да");
    addButton(buttons, "Rename", inGrid(1, 3, 1, {12, 0}), ButtonColor::Blue, "Изменить");
    // Puts the look of a disabled button into the picture.
    addButton(buttons, "Delete", inGrid(2, 3, 1, {12, 0}), ButtonColor::Red, "Удалить").interactable = false;
}

void showWidgets(harness::Harness& play) {
    SceneObject& canvas = addCanvas(engine::sceneRoot(), "Canvas", order::kScreen);
    addBackdrop(canvas, "Backdrop", "Backgrounds/BackgroundMain169");
    SceneObject& bar = addPanel(canvas, "TopBar", alongTop(160), "Common/topBarBgMain");
    addIconButton(bar, "Back", at(Anchor::Left, {kScreenMargin, 8}, {124, 124}), ButtonColor::Blue, "Icons/back");
    addLabel(bar, "Title", centered({900, 120}, {0, 8}), TextLook::Title, "Особое оружие");
    addControls(canvas);
    addTileGrid(canvas);

    // Gives the new canvas a frame before any touch reaches it.
    play.step();
    harness::drag(play, "Grid", {0, 70}, 1);
    play.run(1);
    // The typed text contains something shaped like a size tag, so the still shows what the field
    // makes of markup in a player's input.
    harness::typeInto(play, "Rows/Name", "Ёжик <size=9>");
}

class ImmediateSamples : public engine::Component {
public:
    void onGui() override {
        const engine::immediate::Style arrow{.background = uiSprite("Hud/waveArrow0").texture};
        engine::immediate::label({0, 100, 104, 78}, "", arrow);
        // The first arrow's rectangle with its width negated: it starts at 1280 and runs left to
        // 1176.
        engine::immediate::label({1280, 100, -104, 78}, "", arrow);
        engine::immediate::label({0, 178, 104, 16}, "40 m.", {.fontSize = 18});
        engine::immediate::box({500, 60, 100, 30}, "1)Ann:900|");
        engine::immediate::button({300, 60, 100, 100}, "Freeze");
    }
};

void showTextOffCanvas(harness::Harness& play) {
    auto& camera = engine::createObject("Camera").add<engine::Camera>();
    // Half the height of the view, so 720 units fit from bottom to top.
    camera.orthographicSize = 360;
    camera.background = engine::rgb(0x5B7F4A);
    camera.object().add<ImmediateSamples>();
    // Each text is larger, lower and more tilted than the one before: sizes 0.4, 0.9 and 1.4, at
    // (-480, 50), (-90, -80) and (300, -210), turned by 0, 6 and 12 degrees.
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        auto& mesh = engine::createObject("Text").add<engine::TextMesh>();
        mesh.text = "Тройное убийство\n<color=#F4E386>+$300</color>";
        mesh.style = textStyle(TextLook::Number);
        mesh.characterSize = 0.4f + 0.5f * step;
        mesh.object().setPosition({-480 + 390 * step, 50 - 130 * step, 50});
        mesh.object().rotate({0, 0, 6 * step});
    }
    play.step();
}

// Nothing here refers to kTopic by name; its constructor runs at program start and takes in the
// two stills. The second leaves the choice of device at its default.
const gallery::Topic kTopic{{"canvas-widgets", showWidgets, gallery::On::Both},
                            {"canvas-free-text", showTextOffCanvas}};

}  // namespace
