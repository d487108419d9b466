#pragma once

#include <vector>

#include "engine/Resettable.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// The enemies that exist, released or still waiting, and the crawling torsos. Area effects and the victory test ask
/// it instead of searching the scene. Everything is kept in the order of registration.
class SceneTag {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    using Entry = engine::Ref<engine::Component>;

    /// Only an object that is tagged as a unit, or as wounded, gets in.
    static void AddAi(engine::Component& ai);
    static void AddWounded(engine::Component& body);
    static void RemoveAi(engine::Component& ai);
    static void RemoveWounded(engine::Component& body);
    static void ClearAll();

    static int LengthAi() { return static_cast<int>(aiControllers->size()); }
    static int LengthWounded() { return static_cast<int>(wounded->size()); }
    static int LengthDefense() { return 0; }

    /// Those on the field.
    static Objects FindActiveAiController();
    /// Those on the field whose objects stand nearer than `radius` to `centre`, in the same order. An area effect asks
    /// this rather than filter the whole field itself.
    static Objects FindActiveAiControllerNear(glm::vec3 centre, float radius);
    static Objects FindActiveWounded();

private:
    using List = std::vector<Entry>;

    static inline engine::Resettable<List> aiControllers;
    static inline engine::Resettable<List> wounded;
};

}  // namespace arkon
