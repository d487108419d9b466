#include <algorithm>

#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "engine/audio/OpenAlAudio.h"
#include "engine/scene/Time.h"
#include "specials/SpecialsLogic.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using namespace harness;

constexpr int kFrameRate = 30;
constexpr float kHeadroom = 0.89F;  ///< 1 dB under full scale.

/// The speakers' output, a frame at a time: each frame's voices are heard until the next frame's.
class Recorder : public engine::AudioDriver {
public:
    void sound(std::span<const engine::Voice* const> voices) override {
        const std::vector<float> frame = speakers->record(1.0 / kFrameRate);
        output.insert(output.end(), frame.begin(), frame.end());
        speakers->sound(voices);
    }

    std::vector<float> output;  ///< Left and right interleaved.

private:
    std::unique_ptr<engine::LoopbackAudio> speakers = engine::LoopbackAudio::open();
};

TEST(BattleMix, StaysUnderFullScale) {
    const auto recorder = std::make_shared<Recorder>();
    Harness play(game({.frameRate = kFrameRate, .audio = recorder}));
    startBattle(play, {.level = 15});
    // A tower that never runs dry fires all the time, over the two loudest loops.
    ArkonScript::instance->life = ArkonScript::instance->energy = 1e6f;
    giveSpecials({SpecialsLogic::Storm, SpecialsLogic::EarthQuake}, 5);
    int used = 0;
    EXPECT_TRUE(fightUntil(play, [&] {
        if (used < 2 && isShowing("HotSpecials") && engine::realTime() > 10 * (used + 1)) tapHotButton(play, used++);
        return Level::instance->IsWon();
    }));
    EXPECT_EQ(used, 2);
    play.run(8);  // The banner and the fanfare.

    ASSERT_GT(recorder->output.size(), 60U * 2 * engine::LoopbackAudio::kSampleRate);
    const auto [lowest, highest] = std::ranges::minmax(recorder->output);
    // The speakers' limiter steps in at full scale; it should never have to.
    EXPECT_LT(std::max(-lowest, highest), kHeadroom);
}

}  // namespace
