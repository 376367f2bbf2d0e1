#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// A closed curtain with a vampire behind it: pull the handle aside and let the daylight in.
class Level170 : public Behaviour {
public:
    AudioClip curtainSound;
    Ref<GameObject> fronBlack, curtainLose;
    Ref<GameObject> curtainWinLeft, curtainWinRight;
    Ref<GameObject> wamipreLose, wampireWin;
    Ref<GameObject> kidLose, kidWin;
    bool over = false;
    Ref<ButtonExtended> mouthLeftBtn;
    bool mouthLeftHolding = false;
    Vector2 mouthLeftStartVec;

    Vector2 mouthLeftHoldVec() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Open(const Ref<GameObject>& curtain);
};

}  // namespace game
