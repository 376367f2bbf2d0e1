#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba16_BubbaActor;
class LevelActor;

// The big Zorbel behind the vent: it jumps onto Bubba and stays there, wobbling, until the door
// frame knocks it off against the wall.
class AgentBubba16_BigZorbelActor : public Behaviour {
public:
    Ref<Transform> bubbaStickRef, hitParent;
    Ref<GameObject> bb1, bb2, hitEffect, cracks;
    std::vector<Ref<Transform>> bigZorbelParts;
    Ref<LevelActor> levelActor;
    Ref<AgentBubba16_BubbaActor> bubbaActor;
    Ref<AudioSource> laughSound, crashSound;

    void Attack();
    void HitTheWall();
    bool ReferencesSet() const;

private:
    void StartBigZorbelRotation();
};

}  // namespace game
