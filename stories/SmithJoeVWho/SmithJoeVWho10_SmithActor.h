#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho10_BruteActor;

// Smith: once the brute beckons he can be brought to him; then he walks off with him.
class SmithJoeVWho10_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> targetRef;
    Ref<SmithJoeVWho10_BruteActor> bruteActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> tipToeSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GoTarget();
};

}  // namespace game
