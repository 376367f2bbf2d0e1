#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class EmilyImage;
class TriggerEmitter;

// A plant for the sheep: the seed planted, the spot watered, and the sheep standing on the spot
// when the plant comes up.
class Emily18 : public Behaviour {
public:
    AudioClip sulamaAudio;
    AudioClip digAudio;
    AudioClip kurekAudio;
    AudioClip flowerAudio;
    Ref<EmilyImage> emily;
    Ref<TriggerEmitter> sheep;
    Ref<TriggerEmitter> seed;
    Ref<TriggerEmitter> water;
    Ref<GameObject> waterActive;
    Ref<Transform> waterFX;
    Ref<GameObject> plant;
    Ref<GameObject> sheepOnPlant;

    bool isSheep = false;
    bool isSeed = false;
    std::array<Vector2, 2> pos{};

protected:
    void Start() override;

private:
    void OnSeed(Collider2D& other);
    void OnCan(Collider2D& other);
    void Watered();
    void CanBack();
    // The drag helper and the element of the object a relay sits on.
    static DraggableItem* DragOf(const Ref<TriggerEmitter>& relay);
    static RectTransform* RectOf(const Ref<TriggerEmitter>& relay);
};

}  // namespace game
