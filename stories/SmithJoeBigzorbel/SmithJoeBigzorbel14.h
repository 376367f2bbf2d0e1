#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Two small robots guard the big one: each pushed back twice with Joe's sword, then Smith has
// one shot at the big robot.
class SmithJoeBigzorbel14 : public LevelBase {
public:
    std::vector<Ref<TriggerEmitter>> robot12;
    Ref<GameObject> robot3;
    std::vector<Ref<GameObject>> pos1, pos2;
    std::vector<int> moveCnt;
    Ref<GameObject> joeArm;
    Ref<ButtonExtended> smith;
    Ref<GameObject> bullet, explosion;
    AudioClip robotIntro, sword, robotMove, kursunCikis, crash;

protected:
    void Start() override;

private:
    base::Task<> OnRobot(int robot, Collider2D& other);
    base::Task<> OnSmith();
};

}  // namespace game
