#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class QuestForZorbelDragon16_BallActor;
class QuestForZorbelDragon16_HandleActor;

// The cannon: holds the loaded ball, fires it at the aim and counts the shots; the fifth shot's
// check, a second after it, loses the level unless both Vikings are down by then.
class QuestForZorbelDragon16_HolesActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon16_HandleActor> handleActor;
    Ref<Transform> shootHolePos, shootTargetPosRef, shootHoleBallContainer;
    Ref<QuestForZorbelDragon16_BallActor> loadedBallActor;
    std::vector<Ref<QuestForZorbelDragon16_BallActor>> ballList;
    bool loaded = false;
    bool levelSuccess = false;
    int shotBallCounter = 0;

    void BallLoaded(QuestForZorbelDragon16_BallActor* ball);
    void FireTheBall();
    void CheckFail();
    bool ReferencesSet() const;

private:
    void SetBallsInteractable(bool interactable);
};

}  // namespace game
