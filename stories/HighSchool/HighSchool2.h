#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;

// The washroom mirror: hot water (the faucet open with its arrow at the second place) steams the
// mirror up, and Regina, who was admiring herself, walks off laughing.
class HighSchool2 : public LevelBase {
public:
    AudioClip muslukAcma, shift, buhar, laugh;

    // Scene references, set by the scene.
    Ref<ButtonExtended> faucet;
    Ref<GameObject> faucetWater;
    Ref<GameObject> water;
    Ref<Transform> arrow;
    std::vector<Ref<Transform>> arrowPositions;
    Ref<GameObject> fog;
    std::vector<Ref<GameObject>> reginas;
    Ref<Transform> reginaLastPos;
    Ref<GameObject> mirrorReflection;

    int arrowState = 0;
    bool isDone = false;

    // Bound in the scene to a swipe on the arrow.
    void ArrowSwiped();

protected:
    void Start() override;

private:
    void FaucetPressed();
    void FaucetRan();
    void Steam();
};

}  // namespace game
