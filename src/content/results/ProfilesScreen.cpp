/*
 * Builds the profile screen around a ProfileMenuRK: a table with a heading and one place per
 * possible profile, and below it the buttons to create, rename and delete. The row itself is a
 * template that the menu gets as slotItem, apart from the places "Pos0", "Pos1" and so on. Heading
 * and rows take their columns from the same function, which keeps them aligned. The menu is left
 * disabled and the canvas inactive.
 */
#include "content/results/ProfilesScreen.h"

#include <fmt/format.h>

#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/gui/TopBar.h"
#include "core/save/Prefs.h"
#include "engine/canvas/CanvasRect.h"
#include "progression/profiles/ProfileMenuRK.h"

namespace arkon::content {
namespace {

using engine::SceneObject;

constexpr float kTableWidth = 1500;

/// The three columns of the table, for its heading and its rows alike. Answers the name's label.
engine::Label& addColumns(SceneObject& row, std::string_view suffix, TextLook look) {
    // The suffix keeps the names apart: "Money" becomes "MoneyLabel" in the heading and stays
    // "Money" in a slot, where buildSlot looks it up.
    const auto name = [suffix](const char* column) { return std::string(column).append(suffix); };
    addLabel(row, name("Level"), between({0.55f, 0}, {0.72f, 1}), look);
    addLabel(row, name("Money"), between({0.72f, 0}, {1, 1}, {0, 0, 44, 0}), look, {}, Anchor::Right);
    // The left inset of 140 clears the portrait, which ends at 24 + 96 = 120.
    return addLabel(row, name("Name"), between({0, 0}, {0.55f, 1}, {140, 0, 0, 0}), look, {}, Anchor::Left);
}

void buildSlot(SceneObject& slot) {
    slot.add<engine::CanvasRect>().setLayout(stretched());
    addImageButton(slot, "Button", stretched(), "Panels/card");
    // The selection and the frame are present but fully transparent, so a slot can be highlighted
    // by raising their alpha.
    addImage(slot, "Selection", stretched(Edges::all(4)), "Panels/plain").setAlpha(0);
    addImage(slot, "Frame", stretched(), "NewUpgradeMenu/New/ArkonItemBgFrame")
        .setColor(engine::withAlpha(colors::kMoney, 0));
    addIcon(slot, "Portrait", at(Anchor::Left, {24, 0}, {96, 96}), "Icons/profile");
    // Applies to the name's label alone, which shows markup in a profile's name as plain
    // characters.
    addColumns(slot, "", TextLook::Heading).richText = false;
    slot.child("Money").get<engine::Label>()->setColor(colors::kMoney);
}

}  // namespace

void buildProfilesScreen(SceneObject& root) {
    auto& menu = root.addChild("ProfileMenu").add<ProfileMenuRK>();
    menu.setEnabled(false);
    menu.slotItem = engine::templates().obtain("Menus/Slot", buildSlot);
    menu.selectionClip = sound("Ui/Select");
    menu.backButtonClip = sound("Ui/Back");

    SceneObject& canvas = addCanvas(menu.object(), "ProfilesCanvas", order::kScreen);
    menu.profilesCanvas = canvas;
    menu.backgroundObject = addBackdrop(canvas, "Background").object();

    addTitleBar(menu, canvas);

    SceneObject& table = addPanel(canvas, "Table", at(Anchor::Top, {0, -176}, {kTableWidth, 864}));
    addColumns(addGroup(table, "Heading", alongTop(70, {52, 40, 52, 0})), "Label", TextLook::Number);
    // The same side margins as the heading, 52, because the columns are fractions of the width and
    // would shift if the widths differed. The heading ends at 40 + 70 = 110, just above the rows.
    SceneObject& rows = addGroup(table, "Rows", stretched({52, 116, 52, 52}));
    for (int i = 0; i < Prefs::kMaxProfiles; ++i) {
        addImage(rows, fmt::format("Pos{}", i), inGrid(i, 1, Prefs::kMaxProfiles, {0, 12}), "Panels/inset");
    }

    SceneObject& buttons = addGroup(canvas, "Buttons", at(Anchor::Bottom, {0, kScreenMargin}, {kTableWidth - 20, 140}));
    const auto place = [](int index) { return inGrid(index, 3, 1, {40, 0}); };
    addButton(buttons, "NewButton", place(0), ButtonColor::Blue).onClick = {menu, &ProfileMenuRK::New, 0};
    addButton(buttons, "ChangeButton", place(1), ButtonColor::Blue).onClick = {menu, &ProfileMenuRK::Rename, 0};
    addButton(buttons, "RemoveButton", place(2), ButtonColor::Red).onClick = {menu, &ProfileMenuRK::Delete, 0};
    // Must follow the last addButton, so that the buttons are there to be given feedback.
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace arkon::content
