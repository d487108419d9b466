#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "progression/purchase/IBuyAble.h"

namespace arkon {

/// The base of the purchasables that are scene components. By itself it is free, and buying only marks it bought.
class BuyAble : public engine::Component, public IBuyAble {
public:
    using Moneta = arkon::Moneta;
    using BuyResult = arkon::BuyResult;

    std::string iconText;  ///< The display name.
    float price = 0;       ///< In score.
    float zennars = 0;

    /// Zennars are compared, paid and shown in whole units, rounded up.
    static float GetZennarRound(float zennars) { return std::ceil(zennars); }

    bool Bought() const { return buy; }
    void SetDescription(std::string text) { description = std::move(text); }

    float ZennarsPrice() const override { return zennars; }
    float ScorePrice() const override { return price; }
    std::string ScoreText() const override;
    std::string ZennarsText() const override;
    std::string Description() const override { return description; }
    BuyResult IsBuyAble(Moneta /*moneta*/) const override { return BuyResult::AllowToBuy; }
    void BuyThis(Moneta /*moneta*/) override { buy = true; }

protected:
    bool buy = false;

private:
    std::string description;
};

}  // namespace arkon
