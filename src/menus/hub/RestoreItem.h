#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Entity.h"
#include "progression/purchase/IBuyAble.h"

namespace arkon {

/// The missing part of one of the tower's stores, sold by the point. Whoever can't pay for all of it gets as many
/// points as their whole balance buys.
class RestoreItem : public engine::Entity, public IBuyAble {
public:
    /// Of one point.
    struct Price {
        float score = 0;  ///< Or kNotForScore.
        float zennars = 0;
    };

    /// The localized words of the price texts.
    struct Words {
        std::string description;  ///< Comes before the price.
        std::string unit;         ///< What the points are of.
        std::string forString;
        std::string zennarString;
    };

    Price price;
    Words words;

    float ScorePrice() const override { return price.score; }
    float ZennarsPrice() const override { return price.zennars; }
    std::string Description() const override { return words.description; }
    std::string ScoreText() const override;

    /// The price of one point is enough.
    BuyResult IsBuyAble(Moneta moneta) const override;
    /// Only once IsBuyAble has allowed the same currency; it doesn't ask again.
    void BuyThis(Moneta moneta) override;
    /// For free.
    void RestoreToMax();

    virtual float Value() const = 0;
    virtual float Maximum() const = 0;
    virtual bool IsLacking() const = 0;

protected:
    RestoreItem(std::string_view key, std::string_view name) : saveKey(key), logName(name) {}

    virtual void SetValue(float value) = 0;
    float Missing() const;
    static void LogCurrency(Moneta moneta);

private:
    /// Pays `cost`, or else all there is under `balanceKey`, and answers what is left.
    float Fill(std::string_view balanceKey, float cost, float pointPrice);

    std::string_view saveKey;
    std::string_view logName;
};

/// What the hub's Repair buys.
class ArkonLife : public RestoreItem {
public:
    ArkonLife() : RestoreItem("arkonLife", "Arkon life") {}

    std::string ZennarsText() const override;
    BuyResult IsBuyAble(Moneta moneta) const override;
    float Value() const override;
    float Maximum() const override;
    /// Only by whole points.
    bool IsLacking() const override;

private:
    void SetValue(float value) override;
};

/// What the hub's Refuel buys.
class ArkonEnergy : public RestoreItem {
public:
    ArkonEnergy() : RestoreItem("arkonEnergy", "ArkonEnergy") {}

    std::string ZennarsText() const override;
    void BuyThis(Moneta moneta) override;
    float Value() const override;
    float Maximum() const override;
    bool IsLacking() const override { return Value() < Maximum(); }

private:
    void SetValue(float value) override;
};

}  // namespace arkon
