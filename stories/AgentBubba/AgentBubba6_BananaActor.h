#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba6_BubbaActor;

// The banana: dipped in the paint it comes out black; only then does Bubba take it
// ("equipBanana"). A girl cries while it is carried about.
class AgentBubba6_BananaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaTarget, paint;
    Ref<AgentBubba6_BubbaActor> bubbaActor;
    Ref<GameObject> girlCry;
    Ref<AudioSource> paintSound;
    int stage = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void MovingProcess() override;
    void GetBackProcess() override;
    void PaintTheBanana();
    void PositionTheBlackBanana();
    bool ReferencesSet() const;
};

}  // namespace game
