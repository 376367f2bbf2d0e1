#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Ned under the Viking's aim: his relief is the level's task; then he walks off.
class QuestForZorbelDragon14_NedActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> mouth1, mouth2, eyeBrow1, eyeBrow2;
    Ref<Transform> endRef;
    float travelDuration = 1.0f;

    void EndProcess();
    bool ReferencesSet() const;

private:
    void GetHappy();
};

}  // namespace game
