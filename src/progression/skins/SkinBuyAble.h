/*
 * Adapts a skin's card to the shop's purchase interface, passing a completed purchase back to the
 * card.
 */
#pragma once

#include <string>

#include "engine/scene/Entity.h"
#include "progression/purchase/IBuyAble.h"

namespace arkon {

// Declared rather than included, because SkinController.h includes this header to hold an item by
// value.
class SkinController;

/// A skin on sale, for Zennars only.
class SkinBuyAble : public engine::Entity, public IBuyAble {
public:
    // Just stores the reference, since the controller is still being constructed at this point.
    SkinBuyAble(SkinController& skin, float price) : skinController(skin), zennarPrice(price) {}

    float ZennarsPrice() const override { return zennarPrice; }
    // Marks the skin as having no score price; ScoreText is empty to match.
    float ScorePrice() const override { return kNotForScore; }
    std::string ScoreText() const override { return {}; }
    std::string ZennarsText() const override;
    std::string Description() const override;

    BuyResult IsBuyAble(Moneta moneta) const override;
    void BuyThis(Moneta moneta) override;

private:
    SkinController& skinController;  ///< It owns this.
    float zennarPrice;
};

}  // namespace arkon
