#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon20_ZorbelDragonActor;

// Arya watching the dragon: once it is happy she smiles and runs up to it.
class QuestForZorbelDragon20_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon20_ZorbelDragonActor> _zorbelDragonActor;
    Ref<GameObject> _eyesNormal, _eyesHappy, _eyeBrowsSurprised, _eyesBrowsNormal, _mouthSad, _mouthSmile;
    Ref<Transform> _aryaLastPos;
    Ref<AudioSource> wuhuSound;
    bool _moved = false;

    bool ReferencesSet() const;

protected:
    void Update() override;
};

}  // namespace game
