#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class AlienInvasion13_MoneyActor;
class LevelActor;

// The human standing in the bullet's way; handed the money, he bends down for it.
class AlienInvasion13_InnocentHumanActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> standHuman, bent, face1, face2, smithFace1, smithFace2;
    Ref<RectTransform> bulletRect, humanRect;
    Ref<AlienInvasion13_MoneyActor> moneyActor;
    Ref<Transform> humanDeadRef;
    bool isTriggered = false;
    bool focusedMoney = false;
    Ref<AudioSource> happyWooSound;

    void Bend();

protected:
    void Update() override;

private:
    void HumanDeadProcess();
    void FaceSwitch();
};

}  // namespace game
