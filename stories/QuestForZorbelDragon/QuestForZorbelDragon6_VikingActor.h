#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon6_KeyActor;

// A guard by the cage; knocked by the log he flies off, dropping his helmet, or his shield and
// the cage's key.
class QuestForZorbelDragon6_VikingActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> eyeBrow1, eyeBrow2;
    bool firstViking = false;
    Ref<Transform> deathPosRef, deathPosYRef, helmet, shield, helmetRef, shieldRef;
    Ref<QuestForZorbelDragon6_KeyActor> keyActor;
    Ref<AudioSource> vikingHit;
    Sequence deathSequence, rotateSequence;
    bool withSound = false;

    void GetScared();
    void Die();
    bool ReferencesSet() const;
};

}  // namespace game
