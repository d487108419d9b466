#include "battle/level/Level.h"
#include "battle/world/VictoryControl.h"
#include "content/CoreServices.h"
#include "content/hud/HudParts.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Renderer.h"
#include "specials/hud/LevelUIController.h"

namespace arkon::content {

using engine::Keyframes;
using engine::Label;
using engine::SceneObject;
using engine::Timeline;

namespace {

constexpr float kIntroSeconds = 2.6f;
constexpr float kOutcomeSeconds = 2.8f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRibbonHeight = -250;  ///< Canvas units above the middle of the screen.

/// Fades `group` in at the start of the timeline, and out just before `end`.
void addFade(Timeline& timeline, SceneObject& group, float end) {
    auto& fade = group.add<engine::ElementGroup>();
    timeline.addTrack({fade, [](engine::ElementGroup& faded, float alpha) { faded.alpha = alpha; }},
                      {{0, 0}, {kFadeSeconds / 2, 1}, {end - kFadeSeconds, 1}, {end, 0}});
    timeline.addSpan(group, 0, end);
    group.setActive(false);
}

/// Canvas units to the right of its place.
void addSlide(Timeline& timeline, SceneObject& target, Keyframes<float> offsets) {
    const auto slide = [](engine::CanvasRect& rect, float x) {
        rect.setAnchoredPosition({x, rect.anchoredPosition().y});
    };
    timeline.addTrack({*target.get<engine::CanvasRect>(), slide}, std::move(offsets));
}

struct Banner {
    SceneObject& object;
    Timeline& timeline;
    Label& text;
};

/// A text on a dark band that opens, stays until `end` and fades.
Banner addBanner(SceneObject& canvas, const std::string& name, const Layout& layout, float textSize, float end) {
    SceneObject& object = addGroup(canvas, name + "Banner", layout);
    SceneObject& shown = addGroup(object, "Shown");
    SceneObject& band = addImage(shown, name + "Bg", stretched(), "Panels/band").object();
    Label& text = addLabel(shown, name + "TextAnimated", stretched(), TextLook::Title);
    text.style.size = textSize;

    auto& timeline = object.add<Timeline>();
    addFade(timeline, shown, end);
    timeline.addTrack({band, [](SceneObject& opened, float width) { opened.setLocalScale({width, 1, 1}); }},
                      {{0, 0.1f}, {0.3f, 1}});
    object.setActive(false);
    return {object, timeline, text};
}

struct OutcomeLook {
    std::string name;  ///< Of its object.
    std::string_view crest;
    std::string_view ribbon;
    engine::Color light;  ///< Of the rays.
    engine::Color rim;    ///< Of the screen's edges.
};

/// A crest that lands in front of turning rays, over a blank ribbon; `signal` comes when it has gone.
Timeline& addOutcome(SceneObject& canvas, const OutcomeLook& look, const engine::Binding<>& signal) {
    SceneObject& object = addGroup(canvas, look.name);
    SceneObject& shown = addGroup(object, "Shown");
    addImage(shown, "Vignette", stretched(), "Hud/vignette").setColor(look.rim);
    engine::Image& rays = addImage(shown, "Rays", centered({1300, 1300}, {0, 60}), "Panels/rays");
    rays.setColor(engine::withAlpha(look.light, 0.7f));
    SceneObject& crest = addIcon(shown, "Crest", centered({840, 560}, {0, 90}), look.crest).object();
    SceneObject& ribbon = addImage(shown, "Ribbon", centered({1000, 200}, {0, kRibbonHeight}), look.ribbon).object();

    auto& timeline = object.add<Timeline>();
    addFade(timeline, shown, kOutcomeSeconds);
    timeline.addScaleTrack(crest, {{0, 2.6f}, {0.25f, 0.92f}, {0.42f, 1.05f}, {0.6f, 1}, {kOutcomeSeconds, 1.04f}});
    timeline.addScaleTrack(ribbon, {{0.25f, 0}, {0.5f, 1.12f}, {0.68f, 1}});
    timeline.addScaleTrack(rays.object(), {{0.2f, 0}, {0.6f, 1}});
    const auto turn = [](SceneObject& turned, float degrees) {
        turned.setLocalRotation(engine::fromEuler({0, 0, degrees}));
    };
    timeline.addTrack({rays.object(), turn}, {{0, 0}, {kOutcomeSeconds, -50}});
    timeline.addSignal(kOutcomeSeconds, signal);
    return timeline;
}

/// Has a light write the word on the ribbon, once that has opened.
void stageTitle(Timeline& timeline, VictoryControl& title) {
    const auto fade = [](engine::Renderer& word, float alpha) { word.material()->color.a = alpha; };
    timeline.addSpan(title.object(), 0, kOutcomeSeconds);
    timeline.addSignal(0.5f, {title, &VictoryControl::ShowVictory});
    timeline.addTrack({*title.victoryText->get<engine::Renderer>(), fade},
                      {{0, 1}, {kOutcomeSeconds - kFadeSeconds, 1}, {kOutcomeSeconds, 0}});
    // Just ahead of the last signal, which stops the timeline.
    timeline.addSignal(kOutcomeSeconds - 0.001f, {title, &VictoryControl::Reset});
}

}  // namespace

void addIntroBanners(LevelUIController& hud) {
    // The level's number sweeps in and lands with the second sound; the call to arms follows a second after the start.
    // On a tablet, 1656 wide, the band leaves some 230 at either edge to the arrow of a wave that comes at the start.
    const float width = onPhone() ? 1500 : 1200;
    const Banner level = addBanner(*hud.levelUICanvas, "Level", centered({width, 210}, {0, -170}), 150, kIntroSeconds);
    addSlide(level.timeline, level.text.object(),
             {{0.1f, -1500}, {0.6f, 40}, {0.75f, 0}, {kIntroSeconds - kFadeSeconds, 0}, {kIntroSeconds, 500}});
    level.timeline.addScaleTrack(level.text.object(), {{0.6f, 1}, {0.72f, 1.18f}, {0.9f, 1}});
    hud.startLevelTextTopObject = level.object;

    const Banner start =
        addBanner(*hud.levelUICanvas, "Start", centered({1200, 120}, {0, -350}), 72, kIntroSeconds - 1);
    localize(start.text, "start").setColor(colors::kPower);
    start.timeline.addScaleTrack(start.text.object(), {{0, 2}, {0.2f, 0.95f}, {0.32f, 1}});
    hud.startLevelTextBottomObject = start.object;
}

void addOutcomeBanners(LevelUIController& hud, Level& level) {
    SceneObject& canvas = *hud.levelUICanvas;
    hud.blackFrame = addShade(canvas, "BlackFrame", 0);
    hud.blackFrame->object().setActive(false);

    hud.victoryTimelineObject = addOutcome(
        canvas, {"victory", "Hud/victoryCrest", "Panels/ribbon", colors::kMoney, engine::withAlpha(colors::kInk, 0.7f)},
        {level, &Level::StopVictoryCrestSignal});
    hud.victoryUiCrest = hud.victoryTimelineObject->object().child("Shown");
    stageTitle(*hud.victoryTimelineObject, addVictoryTitle(hud.object(), kRibbonHeight + 12));

    const engine::Color blood = engine::rgb(0xB01820);
    hud.defeatTimelineObject =
        addOutcome(canvas, {"defeat", "Hud/defeatCrest", "Panels/ribbonRed", blood, engine::withAlpha(blood, 0.35f)},
                   {level, &Level::StopDefeatChestSignal});
    hud.defeatUiCrest = hud.defeatTimelineObject->object().child("Shown");
    Label& word = addLabel(hud.defeatUiCrest->child("Ribbon"), "Text", stretched({190, 14, 190, 46}), TextLook::Title);
    localize(word, "defeat").style.size = 104;
}

}  // namespace arkon::content
