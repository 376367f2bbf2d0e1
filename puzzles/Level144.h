/*
 * Declares the whack game's state: the items, their resting places and the hit counter that both
 * the win and the reset rely on.
 */
#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonTrigger;

// Whack the popping aliens; a cat hit brings every alien back.
class Level144 : public Behaviour {
public:
    Ref<Transform> weapon;
    float catMaxHeight = 150.0f;
    float alienMaxHeight = 250.0f;
    std::vector<Ref<ButtonTrigger>> aliens, cats;
    AudioClip alienHitSound;
    // Filled once in Start, index for index with aliens and cats; Init reads them to put items
    // back.
    std::vector<Vector3> startPosesAlien, startPosesCat;
    int counter = 0;

    void Init();
    void MoveUpAndDown(const Ref<ButtonTrigger>& item, bool isCat);

protected:
    void Start() override;

private:
    void HitAlien(const Ref<ButtonTrigger>& alien);
    void HitCat(const Ref<ButtonTrigger>& cat);
};

}  // namespace game
