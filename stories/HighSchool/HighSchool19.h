#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class TriggerEmitter;

// The principal chases whichever girl is nearer; keep Megan and Regina from him for 8 s and he
// tires. If he catches one, the chase starts over.
class HighSchool19 : public LevelBase {
public:
    AudioClip principalSound, cough;

    // Scene references, set by the scene.
    Ref<TriggerEmitter> principal;
    Ref<GameObject> principalTired;
    // Dragged by the player; their colliders' objects are named "Megan" and "Regina".
    Ref<Transform> megan, regina;

    // Game time when the current chase began.
    float startTime = 0.0f;
    Vector2 principalSp, reginaSp, meganSp;
    bool success = false;
    bool fail = false;

    using LevelBase::Res;
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void Caught(Collider2D& other);

    highschool::InPlaceReset reset_;
};

}  // namespace game
