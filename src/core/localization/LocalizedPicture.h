#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace arkon {

/// Gives the renderer on its object a picture of words, in the present language, whenever the object is shown.
class LocalizedPicture : public engine::Component {
public:
    /// The Russian picture has the English one's path with "Ru" added.
    explicit LocalizedPicture(std::string englishPath) : englishPath(std::move(englishPath)) {}

    void onEnable() override;

private:
    std::string englishPath;
};

}  // namespace arkon
