#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace arkon {

/// Something that buttons, notices and bars show by a picture.
class IconScript : public engine::Component {
public:
    std::string iconText;
    std::shared_ptr<engine::Texture> icon;

protected:
    IconScript() = default;
};

}  // namespace arkon
