#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The shadow on the wall: the wood is lit at the pumpkin man's lantern and set to the fire pit;
// the fire pit, brought close under Joe, throws his shadow big on the wall until the pumpkin
// man takes fright.
class Joe20 : public Behaviour {
public:
    Ref<RectTransform> wood;  // TriggerEmitter + DraggableItem; first child: its flame
    Vector2 woodPos;
    Ref<RectTransform> firePit;  // DraggableItem off at start; second child: the fire
    Ref<RectTransform> shadow;
    Ref<RectTransform> joe;
    Ref<Image> pumpkin;
    Sprite pumpkinSad, pumpkinNormal;
    Ref<Image> joeFace;
    Sprite joehappy;
    float timer = 0.0f;
    AudioClip shadowAudio;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnWood(Collider2D& other);
};

}  // namespace game
