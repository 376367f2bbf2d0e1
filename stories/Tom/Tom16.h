#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Tom chases the monkey from place to place; with the monkey at its second place and Tom on the
// special spot, the coconut falls on the monkey.
class Tom16 : public Behaviour {
public:
    AudioClip monkeyScreamAudio, slideAudio, coconutAudio, coconutAudio2;
    Ref<TriggerEmitter> monkey;
    Ref<ButtonExtended> coconutButton;
    Ref<RectTransform> coconut;
    Ref<RectTransform> coconutTargetPos, coconutTargetPosWin;
    Ref<TriggerEmitter> specialPos;
    std::vector<Ref<Transform>> monkeyPoses;  // four places
    Ref<GameObject> monkeyDizzy;

    void MoveMonkey();

protected:
    void Start() override;

private:
    void OnCoconut();
    void Miss();
    int monkeyCurPos = 0;
    bool monkeyMoving = false;
    bool coconutMoving = false;
    Vector2 coconutStartPos;
    bool isCatOnSpecialPos = false;
};

}  // namespace game
