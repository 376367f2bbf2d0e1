#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Collision2D;
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Stacking boxes to climb out: the boxes, touched, become real falling bodies; the exit counts
// only when the stack holds exactly the right number of box-to-box contacts.
class SmithJoe35 : public LevelBase {
public:
    std::vector<Ref<Rigidbody2D>> boxes;
    std::vector<Ref<DraggableItem>> boxesDI;
    std::vector<Ref<Collider2D>> boxesC;
    int count = 0;
    Ref<TriggerEmitter> wrench;
    Ref<RectTransform> lid;
    Ref<TriggerEmitter> exitTrig;
    AudioClip sokAudio, slideAudio;

protected:
    void Start() override;

private:
    void OnWrenchEnter(Collider2D& other);
    void OnExitStay(Collider2D& other);
};

}  // namespace game
