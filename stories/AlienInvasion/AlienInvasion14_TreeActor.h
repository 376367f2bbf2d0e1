#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion14_SmithActor;
class LevelActor;

// The tree below the UFO: slid upward it grows; grown almost full, Smith climbs it.
class AlienInvasion14_TreeActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> tree;
    float stretchCoefficent = 1.0f;
    float targetScale = 1000.0f;
    float newScale = 0.0f;
    Ref<AlienInvasion14_SmithActor> smithActor;
    Ref<AudioSource> treeStretchSound;

    void SlideProcess(Vector2 slideVector) override;

private:
    void StretchTheTree(float slideY);
    void CallTheSmith();
};

}  // namespace game
