#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Becalmed: the deck cannon fired to the left kicks the ship to the right; three such shots
// sail it away. Shots up or to the right only come back down.
class CaptainMary6 : public LevelBase {
public:
    // The ship's anchored places after the first and second recoil, and where it sails off to.
    static constexpr Vector2 kFirstKick{50.0f, 426.0f};
    static constexpr Vector2 kSecondKick{150.0f, 426.0f};
    static constexpr Vector2 kAway{5000.0f, 426.0f};

    AudioClip finalAudio;
    AudioClip expAudio;
    std::vector<Ref<TriggerEmitter>> balls;
    std::vector<Vector2> ballPoses;
    Ref<ButtonExtended> cannon;
    int cannonDir = 0;
    Ref<RectTransform> ship;
    Ref<Collider2D> cannonColl;
    Ref<Transform> ballPos;
    Prefab expPrefab;
    int count = 0;

protected:
    void Start() override;

private:
    void Turn();
    void Loaded(int index, Collider2D& other);
};

}  // namespace game
