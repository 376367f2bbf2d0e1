#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Bubba hiding by the wall: with the camera broken he tiptoes out ("runComplete").
class AgentBubba10_BubbaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> bubbaRunRef1, bubbaRunRef2, bubbaRunRotate1, bubbaRunRotate2;
    Ref<GameObject> face1, face2;
    Ref<AudioSource> tipTope;

    void Run();
    bool ReferencesSet() const;

private:
    void TiptoeWalk();
};

}  // namespace game
