#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace arkon {

/// Gives the label on its object a fixed text, in the present language, whenever the object is shown.
class LocalizedLabel : public engine::Component {
public:
    LocalizedLabel(std::string section, std::string attribute)
        : section(std::move(section)), attribute(std::move(attribute)) {}

    void onEnable() override;

private:
    std::string section;
    std::string attribute;
};

}  // namespace arkon
