#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Switches the units and the locations between a good look and a plain, cheaper one.
class MaterialSwitcher : public engine::Component {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    static inline engine::Ref<MaterialSwitcher> instance;

    Materials materialsToSwitch;  ///< Of the units.
    Materials locationsMats;
    engine::Shader shaderUnlit = engine::Shader::Unlit;
    engine::Shader shaderMatCapVertexTextureLit = engine::Shader::Lit;
    engine::Shader mobileDiffuse = engine::Shader::Lit;

    void onCreate() override { instance = this; }

    static void Init() { instance->init = true; }
    static bool Isinit() { return instance->init; }

    /// Puts the material of a unit template's model on the list.
    void AddUnit(engine::SceneObject& original);

    void SetGood();
    void SetBad();

private:
    void SetLook(engine::Shader unitShader, float lightIntensity);

    bool init = false;
};

}  // namespace arkon
