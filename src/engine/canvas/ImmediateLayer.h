#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/canvas/Immediate.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

/// Keeps what the immediate-mode calls asked for in this frame, and paints it last of all.
class ImmediateLayer : public ScreenLayer {
public:
    struct Item {
        Rect area;  ///< Screen pixels from the bottom-left corner; the width may be negative.
        std::string text;
        immediate::Style style;
        Color plate{0, 0, 0, 0};
    };

    ImmediateLayer();
    ImmediateLayer(const ImmediateLayer&) = delete;
    ImmediateLayer& operator=(const ImmediateLayer&) = delete;
    ~ImmediateLayer() override;

    void add(Item item) { items_.push_back(std::move(item)); }
    void clear() { items_.clear(); }
    const std::vector<Item>& items() const { return items_; }

    float depth() const override { return std::numeric_limits<float>::max(); }
    void paint(Painter& painter) override;

private:
    std::vector<Item> items_;
};

}  // namespace engine
