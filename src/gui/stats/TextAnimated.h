#pragma once

#include "gui/stats/CountingLine.h"

namespace arkon {

class GUIPlaneController;

/// A kill line: "Soldier $10 x 3 = $30", with an icon. Its creator makes the icon and the text, and fills the fields.
class TextAnimated : public CountingLine {
public:
    TextAnimated();

    engine::Ref<GUIPlaneController> icon;
    std::string name;
    float price = 0;  ///< For one kill; a line without a price counts those who ran away.
    int count = 0;
    float delay = 0;  ///< Seconds between two pieces.

    // Kept for the creator's layout.
    engine::Rect frame;
    engine::Anchor alignment = engine::Anchor::Left;
    engine::Anchor actualAlignment = engine::Anchor::Left;

    /// Puts the icon at the rectangle's left end.
    void SetFrame(engine::Rect newRect);
    void SetVisible(bool vis);
    void Show();
    /// Shows the whole line at once, and stops every other line of the screen where it is.
    void ShowComplete();
    void Remove() override;

private:
    int Count() const override { return count; }
    void KeepCount() override { outputLine += std::to_string(count); }
    void ShowTotal() override;
    std::string WholeLine() const;
};

}  // namespace arkon
