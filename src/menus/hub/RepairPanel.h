#pragma once

#include <cstdint>
#include <string>

#include "core/audio/AudioSourceRK.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "menus/hub/RestoreItem.h"

namespace engine {
class Button;
class Label;
class ValueBar;
}  // namespace engine

namespace arkon {

/// The hub's bars of the tower's life and energy, and the buttons that buy them back.
class RepairPanel : public engine::Component {
public:
    struct Prices {
        RestoreItem::Price repair, refuel;
    };

    /// What shows and sells one of the two.
    struct Gauge {
        engine::Ref<engine::ValueBar> bar;
        engine::Ref<engine::Label> number;
        engine::Ref<engine::Button> button;  ///< With the label "Text".
        engine::Color captionColor;          ///< While the button is enabled.
        AudioClip boughtClip;
    };

    Gauge life, energy;

    Prices prices, pricesInGame;
    ArkonLife arkonLife;
    ArkonEnergy arkonEnergy;

    void ReadPrices(const std::string& section);
    void Localize(std::string_view section);

    /// Puts the items on sale, and gives the buttons their first look.
    void Open(const Prices& pointPrices);
    void ShowTower();
    void CheckRestoreButtons();
    bool OffersAnything() const;
    void FullRestore();

    // Buttons
    void ArkonRepair(int idx);
    void ArkonRefuel(int idx);
    void DisableButtons();
    /// When the price popup is done: the money as it is now.
    void ActivateButtons();

private:
    enum class Change : std::uint8_t { AtOnce, Springy };

    /// Has the price popup ask, or say that the money is short.
    void Offer(RestoreItem& item, const Gauge& gauge);
    void SetEnabled(const Gauge& gauge, bool enabled, Change change) const;
};

}  // namespace arkon
