#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Feed the fish to the cat while the man looks away: the button distracts him for two seconds;
// a fish that reaches the cat while he watches is taken back.
class Tom3 : public Behaviour {
public:
    AudioClip blinkAudio;
    Ref<ButtonExtended> button;
    Ref<GameObject> channel;
    Ref<GameObject> guyHeadHappy, guyHeadDistracted, guyHeadAngry;
    Ref<Image> catHead;
    Sprite catSpriteHappy;
    Ref<TriggerEmitter> fish;

protected:
    void Start() override;

private:
    void OnPress();
    void OnFish(Collider2D& other);
    void ShowHead(const Ref<GameObject>& head);
    Ref<DraggableItem> fishDI;
    Ref<RectTransform> fishRT;
    Vector2 fishStartPos;
    bool isGuyDistracted = false;
};

}  // namespace game
