#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba18_PhoneActor;
class LevelActor;

// The window: broken by the hammer, its glass bursts and the signal comes in.
class AgentBubba18_WindowActor : public Behaviour {
public:
    Ref<Transform> windowPieceContainer;
    Ref<GameObject> brokenGlass;
    Ref<Transform> explosionLeftBorder, explosionRightBorder, explosionTopBorder, explosionBottomBorder;
    Ref<AgentBubba18_PhoneActor> phoneActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> glassBreakSound;
    float upDuration = 0.18f;
    float fallDuration = 0.6f;
    float maxStartJitter = 0.0f;

    void GetBroken();
    Sequence PlayWindowExplosion();
    bool ReferencesSet() const;
};

}  // namespace game
