/*
 * Builds a video clip out of canvas objects, together with the CanvasVideoService that times it.
 * The service sits on the parent object, which is left active, and Trailer sits on the canvas
 * below it, so activating the canvas starts the posing. On each update Trailer reads the elapsed
 * time from the service and derives the whole picture from it, remembering only which shot was
 * shown last. The countdown label and the progress fill are handed to the service, and the skip
 * button calls it.
 */
#include "content/rewards/Trailer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "core/audio/SoundRK.h"
#include "core/localization/LocalizedLabel.h"
#include "engine/tween/Ease.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kOrder = order::kQuestion + 1;

// Seconds.
constexpr float kShotLength = 2;
constexpr float kPopTime = 0.4f;
// The ninth graphic of a shot starts after 8 * 0.09 = 0.72 seconds and has popped up by 1.12, well
// within the 2 seconds of a shot.
constexpr float kPopStagger = 0.09f;

constexpr float kZoomPerSecond = 0.04f;
constexpr float kRayTurn = 14;  ///< Degrees a second.
constexpr float kBob = 0.03f;
constexpr float kBobSpeed = 5;  ///< Radians a second.

/// Poses the clip for the moment that the service has reached: one shot at a time, whose parts pop up one by one.
class Trailer : public Component {
public:
    struct Shot {
        Ref<SceneObject> parts;
        AudioClip sting;
    };

    Ref<CanvasVideoService> service;
    Ref<SceneObject> backdrop, rays;
    std::vector<Shot> shots;

    void onEnable() override {
        // No shot has the index -1, so the first pose switches the shots and plays the sting even
        // if the clip last stopped on the same shot. Posing at once spares a frame with the old
        // picture.
        shown = -1;
        onUpdate();
    }

    void onUpdate() override {
        const float time = service->elapsed();
        backdrop->setLocalScale(1 + kZoomPerSecond * time);
        rays->setLocalRotation(fromEuler({0, 0, kRayTurn * time}));

        // The last shot holds once the time is up: with three shots, 2.5 seconds give shot 1, and
        // 6 seconds give 3, which is cut to 2. The list must not be empty.
        const int shot = std::min(toInt(time / kShotLength), static_cast<int>(shots.size()) - 1);
        if (std::exchange(shown, shot) != shot) {
            for (int i = 0; i < std::ssize(shots); ++i) shots[i].parts->setActive(i == shot);
            SoundRK::PlayOnce(shots[shot].sting);
        }
        // Each part is younger than the one before it. Until its turn the age is negative, the
        // clamp makes it 0 and the part has no size; from 0.4 seconds on, only the bob of 3%
        // either way remains.
        float age = time - kShotLength * static_cast<float>(shot);
        for (const auto& part : shots[shot].parts->getAllInTree<Graphic>()) {
            const float pop = eased(Ease::OutBack, std::clamp(age / kPopTime, 0.0f, 1.0f));
            part->object().setLocalScale(pop * (1 + kBob * std::sin(kBobSpeed * age)));
            age -= kPopStagger;
        }
    }

private:
    int shown = -1;
};

SceneObject& addShot(Trailer& trailer, const std::string& slogan, std::string_view sting) {
    SceneObject& shot = addGroup(trailer.object(), slogan);
    // The order of the calls is the order of play. The slogan serves both as the group's name and
    // as the key of its translation.
    trailer.shots.push_back({shot, sound(sting)});
    Label& label = addLabel(shot, "Slogan", centered({1500, 170}, {0, -360}), TextLook::Title);
    label.style.size = 120;
    label.setColor(colors::kMoney);
    label.object().add<LocalizedLabel>("Trailer", slogan);
    return shot;
}

/// The offset of item `index` in a centred row.
float inRow(int index, int count, float step) {
    // Five items 310 apart stand at -620, -310, 0, 310 and 620.
    return static_cast<float>(2 * index + 1 - count) * step / 2;
}

void addHorde(SceneObject& shot) {
    constexpr std::array kEnemies{"stickKam", "stickFire", "Cyborg", "stickVandal", "stickJedai"};
    for (int i = 0; i < std::ssize(kEnemies); ++i) {
        const float x = inRow(i, kEnemies.size(), 310);
        // The size falls off towards the sides: 460 in the middle, 398 at 310 and 336 at 620.
        Image& enemy = addIcon(shot, kEnemies[i], centered(glm::vec2(460 - std::abs(x) / 5), {x, 70}));
        enemy.sprite = uiSprite(fmt::format("NewStatsMenu/new/UnitsIcon/{}", kEnemies[i]));
    }
}

void addArsenal(SceneObject& shot) {
    constexpr std::array kSpecials{"Airstrike", "Freeze", "Storm", "Atom", "Laser", "Shield", "Mines", "Satellite"};
    constexpr int kColumns = 4;
    for (int i = 0; i < std::ssize(kSpecials); ++i) {
        const glm::vec2 place{inRow(i % kColumns, kColumns, 300), i < kColumns ? 230 : -70};
        addIcon(shot, kSpecials[i], centered({270, 270}, place),
                fmt::format("NewUpgradeMenu/New/Specials/{}Special", kSpecials[i]));
    }
}

void addFinale(SceneObject& shot) {
    addIcon(shot, "Tower", centered({360, 504}, {0, 300}), "Skins/defaultSkin");
    addIcon(shot, "Logo", centered({1152, 360}, {0, -110}), "Backdrops/logo");
}

void addControls(CanvasVideoService& service, SceneObject& canvas) {
    SceneObject& pill =
        addImage(canvas, "Timer", at(Anchor::TopLeft, {kScreenMargin + 30, -kScreenMargin - 12}, {520, 96}),
                 "Panels/pill")
            .object();
    addIcon(pill, "Gift", at(Anchor::Left, {-30, 0}, {124, 124}), "Icons/gift");
    addLabel(pill, "Hint", stretched({104, 8, 110, 8}), TextLook::Number)
        .object()
        .add<LocalizedLabel>("Trailer", "rewardIn");
    service.countdown = addLabel(pill, "Countdown", alongRight(90, {.right = 24}), TextLook::Title);
    service.countdown->setColor(colors::kMoney);

    Button& skip = addButton(canvas, "SkipButton", at(Anchor::TopRight, {-kScreenMargin, -kScreenMargin}, {380, 120}),
                             ButtonColor::Grey);
    skip.onClick = {service, &CanvasVideoService::skip};
    skip.object().child("Text").add<LocalizedLabel>("Trailer", "skip");
    addFeedback(skip);

    const Layout track = alongBottom(44, {.left = kScreenMargin, .right = kScreenMargin, .bottom = kScreenMargin});
    service.progress = addBar(canvas, "Progress", track, BarColor::Progress).fillImage;
}

}  // namespace

CanvasVideoService& addTrailer(SceneObject& parent, std::vector<std::string> placements) {
    auto& service = parent.addChild("Video").add<CanvasVideoService>();
    service.placements = std::move(placements);

    SceneObject& canvas = addCanvas(service.object(), "VideoCanvas", kOrder);
    service.clip = canvas;
    auto& trailer = canvas.add<Trailer>();
    trailer.service = service;
    trailer.backdrop = addBackdrop(canvas, "Backdrop", "Backgrounds/BackgroundMain169").object();
    Image& rays = addIcon(canvas, "Rays", centered({2600, 2600}, {0, 80}), "Panels/rays");
    rays.setColor(withAlpha(colors::kPower, 0.55f));
    trailer.rays = rays.object();

    addHorde(addShot(trailer, "horde", "Effects/WaveArrives"));
    addArsenal(addShot(trailer, "arsenal", "Effects/IntroSlam"));
    addFinale(addShot(trailer, "finale", "Effects/Banner"));
    // Taken from the list after the last addShot, so a further shot lengthens the video. Three
    // make 6 seconds.
    service.length = kShotLength * static_cast<float>(trailer.shots.size());

    addControls(service, canvas);
    canvas.setActive(false);
    return service;
}

}  // namespace arkon::content
