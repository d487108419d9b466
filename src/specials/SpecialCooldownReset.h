/*
 * Wraps a special as something that can be bought, with prices read from the special at each call
 * and a description supplied from outside.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "progression/purchase/IBuyAble.h"

namespace arkon {

class Special;

/// The skip of one special's cooldown, as a thing to buy.
class SpecialCooldownReset : public engine::Entity, public IBuyAble {
public:
    explicit SpecialCooldownReset(Special& special);

    float ZennarsPrice() const override;
    float ScorePrice() const override;
    std::string ScoreText() const override;
    std::string ZennarsText() const override;
    std::string Description() const override { return description; }
    void SetDescription(std::string text) { description = std::move(text); }
    BuyResult IsBuyAble(Moneta moneta) const override;
    void BuyThis(Moneta moneta) override;

private:
    // Both the affordability test and the payment go through this, so they can't disagree on the
    // price.
    float Price(Moneta moneta) const { return moneta == Moneta::Zennar ? ZennarsPrice() : ScorePrice(); }

    engine::Ref<Special> special;
    // Empty until SetDescription is called.
    std::string description;
};

}  // namespace arkon
