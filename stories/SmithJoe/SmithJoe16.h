#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// The vampires and the door: Joe lures the two vampires off the door they guard and keeps clear of
// them while Smith slips through it.
class SmithJoe16 : public LevelBase {
public:
    Ref<TriggerEmitter> joe, smith;
    Ref<TriggerEmitter> vamp1, vamp2;
    Ref<RectTransform> joeRT, vamp1RT, vamp2RT;
    Ref<GameObject> smithTarget;
    float vampSpeed = 200.0f;
    bool isFollowing = false;
    bool isVamp1Far = false;
    bool isVamp2Far = false;

    // Both vampires are out of their area.
    bool isVampFar() const { return isVamp1Far && isVamp2Far; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnJoeEnter(Collider2D& other);
    void OnSmithEnter(Collider2D& other);
    void StopDragging();
};

}  // namespace game
