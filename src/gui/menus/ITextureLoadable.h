#pragma once

namespace arkon {

/// Something whose resources are loaded and released on request.
class ITextureLoadable {
public:
    virtual ~ITextureLoadable() = default;

    virtual bool IsResourcesLoaded() const = 0;
    virtual void LoadResources() = 0;
    virtual void UnLoadResources() = 0;
};

}  // namespace arkon
