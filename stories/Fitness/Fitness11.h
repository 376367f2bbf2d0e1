#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// The girl lifts her dumbbells only under a moon big enough: both in her hands and the moon at
// a scale of 2.4 or more, in either order.
class Fitness11 : public LevelBase {
public:
    AudioClip swishAudio;
    AudioClip breatheAudio;
    Ref<RectTransform> armL;
    Ref<RectTransform> armR;
    Ref<GameObject> faceRed;
    std::vector<Ref<TriggerEmitter>> dumbles;
    std::vector<Ref<GameObject>> dumblesPlaced;  // [0] in the armR hand, [1] in the armL hand
    bool isMoonScaled = false;
    Ref<Transform> moon;
    int count = 0;
    Coroutine c;

protected:
    void Start() override;
    void Update() override;

private:
    void OnDumble(const Ref<TriggerEmitter>& dumble, Collider2D& other);
    void Lift(RectTransform* arm, float degrees);
    Routine Breathe();
    Routine Swish();
};

}  // namespace game
