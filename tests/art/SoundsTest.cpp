/*
 * Decodes the files under the baked sound folder and checks their loudness, channel count,
 * uniqueness and, for those played round and round, the seam. decode() yields a Recording, whose
 * bendAt() treats the samples as a ring, and expectSeamless() uses that to compare the bend at the
 * seam with those around it.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

namespace fs = std::filesystem;

struct Recording {
    std::vector<float> samples;  ///< Interleaved.
    int channels = 0;

    /// How sharply a channel bends at `frame` when played round and round; a click is a sharp bend.
    float bendAt(long frame, int channel) const {
        const long frames = std::ssize(samples) / channels;
        // Wraps one lap either way: with 1000 frames, -1 becomes 999 and 1000 becomes 0.
        const auto at = [&](long index) { return samples[(index + frames) % frames * channels + channel]; };
        // The second difference: 0.1, 0.2, 0.3 gives 0, while 0, 0.5, 0 gives 1.
        return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
    }
};

Recording decode(const fs::path& path) {
    SF_INFO format{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &format);
    // The empty result is caught by the test's ASSERT on the samples.
    if (file == nullptr) return {};
    Recording recording{std::vector<float>(format.frames * format.channels), format.channels};
    sf_readf_float(file, recording.samples.data(), format.frames);
    sf_close(file);
    return recording;
}

// Needs at least 401 frames, since the furthest sample read is -401.
void expectSeamless(const Recording& loop) {
    constexpr long kNearbyFrames = 400;
    constexpr float kLeeway = 1.5F;
    constexpr float kEncodingNoise = 0.002F;
    for (int channel = 0; channel < loop.channels; ++channel) {
        float usual = 0;
        for (long frame = 2; frame < kNearbyFrames; ++frame) {
            // Covers frames 2 to 399 and their mirror images -3 to -400, clear of the two bends
            // that span the seam, -1 and 0. A usual bend of 0.01 allows 0.017 there.
            usual = std::max({usual, loop.bendAt(frame, channel), loop.bendAt(-1 - frame, channel)});
        }
        EXPECT_LE(std::max(loop.bendAt(-1, channel), loop.bendAt(0, channel)), kLeeway * usual + kEncodingNoise)
            << "The loop clicks";
    }
}

TEST(BakedSounds, AreAudibleUnclippedDistinctAndLoopWithoutAClick) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "resources/Sounds";
    int loops = 0;
    std::map<std::size_t, fs::path> seen;  ///< By a hash of the samples.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        const fs::path& path = entry.path();
        SCOPED_TRACE(path.string());
        const Recording recording = decode(path);
        // Stops here because minmax needs at least one sample.
        ASSERT_FALSE(recording.samples.empty());

        const auto [lowest, highest] = std::ranges::minmax(recording.samples);
        const float peak = std::max(-lowest, highest);
        EXPECT_GT(peak, 0.04F);
        EXPECT_LT(peak, 0.95F);

        const std::string_view bytes(reinterpret_cast<const char*>(recording.samples.data()),
                                     recording.samples.size() * sizeof(float));
        // The first path stays in the map, so the message names the earlier twin.
        const auto [other, isNew] = seen.try_emplace(std::hash<std::string_view>{}(bytes), path);
        EXPECT_TRUE(isNew) << "The same as " << other->second;

        const bool isMusic = path.parent_path().filename() == "Music";
        EXPECT_EQ(recording.channels, isMusic ? 2 : 1);
        // The counter's tick also runs round and round.
        if (isMusic || path.stem().string().ends_with("Loop") || path.stem() == "CountTick") {
            expectSeamless(recording);
            ++loops;
        }
    }
    EXPECT_GT(loops, 0);
}

}  // namespace
