#pragma once

#include <cstdint>
#include <string>

namespace arkon {

/// The currency of a purchase.
enum class Moneta : std::uint8_t { Score, Zennar };

/// `NotEnoughMoney` also stands for an item that is busy, or not sold in the currency asked for.
enum class BuyResult : std::uint8_t { AllowToBuy, NotEnoughMoney, AccessLevelIsToBig, GradeMaxed };

/// Something that the player can buy. It is also an entity, so that an open question can't outlive it.
class IBuyAble {
public:
    /// The score price of an item that is sold for Zennars only.
    static constexpr float kNotForScore = -1;

    virtual ~IBuyAble() = default;

    /// Before rounding.
    virtual float ZennarsPrice() const = 0;
    virtual float ScorePrice() const = 0;
    virtual std::string ScoreText() const = 0;
    virtual std::string ZennarsText() const = 0;
    virtual std::string Description() const = 0;

    virtual BuyResult IsBuyAble(Moneta moneta) const = 0;
    /// Pays and applies the purchase; does nothing unless IsBuyAble allows it.
    virtual void BuyThis(Moneta moneta) = 0;
};

}  // namespace arkon
