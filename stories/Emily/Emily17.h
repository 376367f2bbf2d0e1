#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class EmilyImage;
class TriggerEmitter;

// Three carrots into the basket, the rabbit's hole blocked with the rocks first: an open hole
// lets the rabbit out to eat the last carrot placed.
class Emily17 : public Behaviour {
public:
    AudioClip havusSokmeAudio;
    AudioClip havucEatAudio;
    Ref<Transform> XPos;
    Ref<EmilyImage> emily;
    std::vector<Ref<TriggerEmitter>> carrots;
    std::vector<Ref<GameObject>> carrotsPlaced;
    Ref<TriggerEmitter> hole;
    Ref<Transform> holeTargetPos;
    Ref<Image> rabbit;
    Sprite rabbitEating;
    Ref<Transform> rabbitTargetPos;

    int carrotCount = 0;
    bool isHoleBlocked = false;
    bool isRabbitOut = false;
    bool resetted = false;

    // The rabbit ate: the cross at XPos, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;

private:
    void OnHole(Collider2D& other);
    void OnCarrot(TriggerEmitter& carrot, Collider2D& other);
    void RabbitOut();
};

}  // namespace game
