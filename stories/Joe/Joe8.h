#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// One arrow through the heads: the player lines the heads up, then shoots once. The arrow
// hides whatever it passes through; exactly four wins, any other number loses.
class Joe8 : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Ref<TriggerEmitter> arrow;  // off until the shot
    Ref<Transform> arrowTarget;
    std::vector<Ref<DraggableItem>> heads;  // each carries a 2D rigid body
    int count = 0;
    AudioClip arrowReleaseAudio, hitAudio;
    bool resetted = false;

protected:
    void Start() override;

private:
    void OnHeadDragStarted(DraggableItem* head);
    void OnShoot();
    void OnArrowLanded();
    void OnArrowHit(Collider2D& other);

    std::vector<Ref<Rigidbody2D>> bodies_;  // one per head, same order
};

}  // namespace game
