/*
 * Builds the statistics screen with its heading and three buttons, and declares the victory titles
 * as templates. The component starts disabled and its canvas inactive, so nothing shows until the
 * screen is started. Clicks go straight to methods of StatsMenuRK.
 */
#include "content/gui/Statistics.h"

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "gui/stats/StatsMenuRK.h"

namespace arkon::content {
namespace {

using engine::SceneObject;

const glm::vec2 kButtonSize{440, 140};

void declareVictoryTitles() {
    for (const char* path :
         {"Characters/Victory", "Characters/VictoryRu", "Characters/FlawlessVictory", "Characters/FlawlessVictoryRu"}) {
        // One path serves as both the template's name and its picture. The lambda keeps only the
        // pointer, which stays valid because it points to a string literal.
        engine::templates().declare(path, [path](SceneObject& root) {
            root.setLocalRotation(engine::fromEuler({-40, -90, 0}));  // Facing the battle's camera.
            root.add<engine::MeshRenderer>(engine::Mesh::quad({480, 120}),
                                           engine::Material::make(engine::Shader::Unlit, path));
        });
    }
}

engine::Button& addBottomButton(SceneObject& canvas, std::string name, float x, ButtonColor color) {
    return addButton(canvas, std::move(name), at(Anchor::Bottom, {x, kScreenMargin}, kButtonSize), color);
}

}  // namespace

void buildStatisticsScreen(SceneObject& root) {
    declareVictoryTitles();

    auto& screen = root.addChild("StatsMenu").add<StatsMenuRK>();
    screen.setEnabled(false);
    // The order sets the indices: the tick is clip 0 and the end sound is clip 1.
    screen.audioClips = sounds("Ui", {"CountTick", "CountEnd"});
    screen.fontEnglish = screen.fontRussian = engine::load<engine::Font>(engine::Font::kBold);
    screen.spawnPosVictory = {-120, 260, 100};
    configure(root, screen);

    SceneObject& canvas = addCanvas(screen.object(), "StatsCanvas", order::kScreen);
    canvas.setActive(false);
    screen.statsCanvas = canvas;

    SceneObject& ribbon =
        addImage(canvas, "Heading", at(Anchor::Top, {0, -kScreenMargin}, {1200, 170}), "Panels/ribbonGold").object();
    addLabel(ribbon, "Text", stretched({170, 10, 170, 34}), TextLook::Title);
    // With buttons 440 wide, steps of 490 leave gaps of 50: the row covers -710 to -270, -220 to
    // 220 and 270 to 710. A wider kButtonSize needs wider steps.
    addBottomButton(canvas, "MainMenuButton", -490, ButtonColor::Blue).onClick = {screen, &StatsMenuRK::MainMenu, 0};
    addBottomButton(canvas, "RestartButton", 0, ButtonColor::Blue).onClick = {screen, &StatsMenuRK::Restart, 0};
    addBottomButton(canvas, "NextButton", 490, ButtonColor::Green).onClick = {screen, &StatsMenuRK::Next, 0};
    // Has to follow the last button, since the pass reaches only those already on the canvas.
    addFeedbackToButtons(canvas);
}

}  // namespace arkon::content
