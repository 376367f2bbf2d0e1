#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Four skydivers and one parachute: join them all hand in hand before it opens.
class Level179 : public Behaviour {
public:
    AudioClip winSound, fallSound, snapSound;
    float fallSpeed = 300.0f;
    Ref<ButtonExtended> parashuthè;
    Ref<GameObject> solo, all;
    Ref<TriggerEmitter> guy1R, guy2R, guy4L;  // meet "guy2L", "guy3L" and "guy3R"
    Ref<DraggableItem> guy1, guy2;
    Ref<GameObject> guy3;
    Ref<GameObject> guy2Phase2;
    Ref<DraggableItem> guy4;
    bool guy1Snapped = false;
    bool guy2Snapped = false;
    bool guy4Snapped = false;
    std::vector<Vector2> pos;

    void Res();

protected:
    void Start() override;

private:
    // Shifts the skydiver so that its hand meets the other one.
    void Join(DraggableItem& guy, const TriggerEmitter& hand, const Collider2D& other);
    void Open();
    void Fall(DraggableItem& guy);
};

}  // namespace game
