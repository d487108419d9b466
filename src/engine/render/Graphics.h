#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class Quality {
    Plain,     ///< No bloom and hard edges.
    Glowing,   ///< Bloom.
    Smoothed,  ///< Bloom and smoothed edges.
};

/// Draws the cameras and screen layers into a picture of the screen's size. It needs a current OpenGL ES 3.0 context
/// for its whole life, so a run without one has no Graphics; nothing else in the engine touches the GPU.
class Graphics {
public:
    explicit Graphics(glm::ivec2 screenSize);
    ~Graphics();

    Quality quality = Quality::Smoothed;

    /// Gives up smoothed edges, which double a software renderer's work, once frames have been too slow for a while.
    void keepPace(float frameSeconds);

    void draw();
    /// Copies the picture, letterboxed, to the default framebuffer.
    void present(glm::ivec2 windowSize);

    /// Waits until the last pixel is drawn.
    void finish();
    /// The picture, top row first.
    std::vector<Pixel> readPicture();
    /// Logs an error and gives false when the file can't be written.
    bool savePng(const std::filesystem::path& file);

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline;
    int slowFrames = 0;  ///< Less the quick ones since.
};

/// Null until a frame has been drawn.
Graphics* graphics();

}  // namespace engine
