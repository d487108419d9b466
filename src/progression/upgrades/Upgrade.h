#pragma once

#include <optional>
#include <string>

#include "core/settings/setSettingsInterFace.h"
#include "progression/purchase/BuyAble.h"
#include "progression/upgrades/IResearchable.h"
#include "progression/upgrades/ISkinUpgradeable.h"

namespace arkon {

/// A purchasable with levels, each dearer than the last. It is always paid in score. Subclasses turn the level into
/// values of the tower or of a weapon.
class Upgrade : public BuyAble, public setSettingsInterFace, public IResearchable, public ISkinUpgradeable {
public:
    std::string upgradeName;  ///< At once its save key, its balance section and the stem of its texts.
    int level = 1;            ///< As of the last Check; 0 is not bought.
    int maxLevel = 0;
    int accessLevel = 0;  ///< The absolute level that the player must have reached.

    std::string SettingsName() const override { return upgradeName; }
    void setSettings(const std::string& section) override;

    /// Loads the level and works out what the next one costs. Answers whether the upgrade is bought.
    virtual bool Check();
    /// Applies the saved level.
    virtual void Call() { Check(); }
    void CallSkinUpgrade(int /*levelUp*/) override { Check(); }

    bool IsLocked() const;
    bool IsMaxed() const { return level >= maxLevel; }
    BuyResult IsBuyAble(Moneta moneta) const override;
    void BuyThis(Moneta moneta) override;
    /// While a research runs, the worth of what is left of it.
    std::string ZennarsText() const override;

    void SetDescription(std::string desc, std::string icText);
    /// Read from the texts, whether or not the upgrade screen has been open.
    std::string LocalizedName() const;

    /// Keep a copy of the saved level, and go back to it.
    void Save() const;
    void Reset() const;

    engine::DateTime NeedTime() const override { return needTime.value_or(engine::kEarliestDate); }
    engine::TimeSpan ResearchTime() const override { return researchTime; }
    bool IsResearchable() const override { return isResearchable; }
    bool IsResearching() const override { return needTime.has_value(); }
    /// Between nothing and ResearchTime.
    engine::TimeSpan ResearchTimeLeft() const;
    /// The same as a share of ResearchTime.
    float ResearchShareLeft() const;

    void LoadResearchInfo() override;
    void StartResearch() override;
    bool CheckResearching() override;
    void OnResearchEnd() override;

protected:
    /// After a level has been gained and applied.
    virtual void DoWhenBuy() {}

private:
    int SavedLevel() const;
    std::optional<engine::DateTime> SavedNeedTime() const;
    void SetNeedTime(std::optional<engine::DateTime> end);
    void Pay() const;
    void GainLevel();

    float startPrice = 0;
    float startZennars = 0;
    float priceAddKoef = 0;  ///< The share of the first price that each level adds.
    bool isResearchable = false;
    engine::TimeSpan researchTime{0};
    std::optional<engine::DateTime> needTime;  ///< Set while a research runs.
};

}  // namespace arkon
