#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

/// Shows a whole number from 0 to 100 as the fill of an image.
class ValueBar : public Component {
public:
    static constexpr int kFull = 100;

    Ref<Image> fillImage;

    int value() const { return value_; }
    /// A value beyond either end becomes that end.
    void setValue(int value);

private:
    int value_ = kFull;
};

}  // namespace engine
