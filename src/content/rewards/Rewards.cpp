/*
 * Adds the reward system to a hub and a victory screen that already exist. buildRewards finds both
 * in the tree, puts the reward components on one "Rewards" object, and adds three cards and an
 * award window to the hub's canvas. A card joins a RewardSlots::Slot, which holds what the player
 * presses and reads, to a TimedLock, which holds the countdown. The award windows of hub and
 * victory screen end in the same AwardManager.
 */
#include "content/rewards/Rewards.h"

#include <fmt/format.h>

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/results/Results.h"
#include "content/rewards/Trailer.h"
#include "content/ui/Widgets.h"
#include "core/localization/LocalizedLabel.h"
#include "menus/hub/BattleEnergyGauge.h"
#include "menus/hub/RewardSlots.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/rewards/AdsManagerRK.h"
#include "progression/rewards/DailyManager.h"
#include "progression/rewards/VideoLocks.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kCardHeight = 240;
constexpr float kCardGap = 14;
constexpr float kFirstCardTop = 192;
constexpr float kIconSide = 140;
constexpr float kIconInset = 14;

// Names the card's objects and picks its style. With costsVideo the strip is blue with a video
// icon and says "watch"; without it, it is green and says "collect".
struct SlotLook {
    std::string group;
    std::string button;
    std::string_view icon;
    bool costsVideo = true;
};

/// One of the cards down the hub's right side: a picture, a place "Words" beside it, and a strip below for the
/// invitation or else the countdown.
SceneObject& addSlot(SceneObject& canvas, int row, const SlotLook& look, RewardSlots::Slot& slot, TimedLock& lock) {
    const glm::vec2 size{onPhone() ? 400 : 340, kCardHeight};
    // Cards stack downwards in steps of 254: rows 0, 1 and 2 start at 192, 446 and 700, and the
    // last ends at 940.
    const float top = kFirstCardTop + static_cast<float>(row) * (kCardHeight + kCardGap);
    SceneObject& card =
        addImage(canvas, look.group, at(Anchor::TopRight, {-kScreenMargin, -top}, size), "Panels/card").object();

    slot.button = addImageButton(card, look.button,
                                 at(Anchor::TopLeft, {kIconInset, -kIconInset}, glm::vec2(kIconSide)), look.icon);
    addFeedback(*slot.button);
    // The whole card answers for its picture.
    addGroup(slot.button->object(), "Reach", at(Anchor::TopLeft, {-kIconInset, kIconInset}, size))
        .add<Element>()
        .blocksTouches = true;
    // Starts 4 to the right of the picture. The lower margin of 90 keeps the words off the strip,
    // which reaches 14 + 72 = 86 up.
    addGroup(card, "Words", stretched({kIconInset + kIconSide + 4, 18, 20, 90}));

    const Layout strip = alongBottom(72, {.left = 16, .right = 16, .bottom = 14});
    Image& invitation =
        addImage(card, "Invitation", strip, look.costsVideo ? "Buttons/blueButton" : "Buttons/greenButton");
    invitation.borderScale = 0.7f;
    // Stored before the icon and the label are added, since both are attached through
    // slot.invitation.
    slot.invitation = invitation.object();
    if (look.costsVideo) addIcon(*slot.invitation, "Video", at(Anchor::Left, {18, 4}, {60, 60}), "Icons/video");
    addLabel(*slot.invitation, "Verb", stretched({look.costsVideo ? 76.0f : 20.0f, 2, 20, 12}), TextLook::Number)
        .object()
        .add<LocalizedLabel>("Rewards", look.costsVideo ? "watch" : "collect");

    // The lock gets the whole pill and not just the label, so hiding timeText takes the plate away
    // together with the digits.
    lock.timeText = addImage(card, "TimeText", strip, "Panels/pill").object();
    addLabel(*lock.timeText, "Time", stretched({18, 12, 18, 12}), TextLook::Number).style.size = 38;
    return card;
}

// Works on a card made by addSlot, because it looks for the "Words" group there. The text comes
// from the localization entry given by section and attribute.
Label& addCaption(SceneObject& card, std::string section, std::string attribute) {
    Label& caption = addLabel(card.child("Words"), "Text", stretched(), TextLook::Number);
    caption.wraps = true;
    caption.object().add<LocalizedLabel>(std::move(section), std::move(attribute));
    return caption;
}

// Expects the hub's canvas, energy gauge and refill button to be in place. The locks are added to
// the holder and not to the cards, so they don't sit under the hub's canvas.
void addHubSlots(TransitionMenuRK2& hub, RewardSlots& slots) {
    SceneObject& canvas = *hub.transitionMenuCanvas;
    SceneObject& holder = slots.object();

    auto& gift = holder.add<DailyManager>();
    gift.moneyAmount = 1000;
    SceneObject& daily =
        addSlot(canvas, 0, {"DailyBonusGroup", "ButtonDailyBonus", "NewTransitionMenu/GlobalMenu/GiftIcon", false},
                slots.daily, gift);
    slots.daily.caption = addCaption(daily, "TransitionMenu", "dailyBonus");
    // Remembers the colour the caption was built with, so it must be read after addCaption and
    // before anything recolours the label.
    slots.daily.sceneColor = slots.daily.caption->color();
    slots.daily.button->onClick = {slots, &RewardSlots::OnDailyBonusHandler};

    SceneObject& money = addSlot(canvas, 1, {"AdsRewardMoneyGroup", "ButtonAdsRewardMoney", "NewMenuShop/Money1"},
                                 slots.money, holder.add<AdsMoneyLock>());
    // This card has one label per offer in place of a caption. Names count from 1 and the array
    // from 0, so "Text1" is amounts 0.
    for (int i = 0; i < AdsMoneyLock::kOffers; ++i) {
        slots.amounts.at(i) = addLabel(money.child("Words"), fmt::format("Text{}", i + 1),
                                       inGrid(i, 1, AdsMoneyLock::kOffers), TextLook::Number);
    }
    slots.money.button->onClick = {slots, &RewardSlots::OnAdsRewardMoneyHandler};

    SceneObject& repair =
        addSlot(canvas, 2, {"AdsRewardRepairGroup", "ButtonAdsRewardRepair", "NewTransitionMenu/New/RepairKey"},
                slots.repair, holder.add<RepairRestoreAds>());
    slots.repair.caption = addCaption(repair, "Rewards", "freeRepair");
    slots.repair.button->onClick = {slots, &RewardSlots::OnAdsRewardRepairHandler};
    hub.adsRewardRepairGroup = repair;

    hub.energyGauge->refillButton->onClick = {slots, &RewardSlots::OnGetUranusHandler};
}

void addHubAwardPanel(TransitionMenuRK2& hub, RewardSlots& slots) {
    SceneObject& panel = addAwardPanel(*hub.transitionMenuCanvas);
    panel.child("Header").add<LocalizedLabel>("Rewards", "header");
    panel.child("Button/Text").add<LocalizedLabel>("Rewards", "collect");
    // Needed here because this window is added after the hub was built, and addAwardPanel gives
    // its button no feedback.
    addFeedbackToButtons(panel);
    slots.awardsPanelGroup = panel;
    slots.awardPanelClip = sound("Ui/Reward");
}

}  // namespace

// Call it after the hub and the results are built: both lookups below are dereferenced without a
// check.
void buildRewards(SceneObject& root) {
    SceneObject& holder = root.addChild("Rewards");

    auto& ads = holder.add<AdsManagerRK>();
    // The trailer is given the two placement ids held by the manager, so the manager has to exist
    // first.
    ads.service = addTrailer(holder, {ads.mySurfacingId, ads.mySurfacingRewardedId});
    ads.moneyRewardOne = 200;
    ads.moneyRewardTwo = 300;
    ads.moneyRewardThree = 400;
    ads.rewardCoef = 0.1f;
    ads.AdsMoneyRewardMinutesDelay = 5;
    ads.AdsMoneyMoeny2xMinutesDelay = 10;

    TransitionMenuRK2& hub = *root.getInTree<TransitionMenuRK2>();
    auto& slots = holder.add<RewardSlots>();
    addHubSlots(hub, slots);
    addHubAwardPanel(hub, slots);

    ScoreMenuRK& victory = *root.getInTree<ScoreMenuRK>();
    victory.ads2xMoneyWork = true;
    holder.add<AdsVictoryReward>().timeText = victory.ads2xGroup->child("TimeText");

    auto& awards = holder.add<AwardManager>();
    // Both windows must exist by now: addHubAwardPanel sets the first and addVictoryScreen the
    // second. One handler then serves whichever is open.
    for (const auto& panel : {slots.awardsPanelGroup, victory.awardsPanelGroup}) {
        panel->child("Button").get<Button>()->onClick = {awards, &AwardManager::OnGetAwardHandler};
    }
}

}  // namespace arkon::content
