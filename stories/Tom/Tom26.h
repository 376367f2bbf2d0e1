#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The lion chased off in three stages: the gorilla jumps off the mushroom and knocks it aside,
// the poked snake scares it further, and the boar fed four apples knocks it out.
class Tom26 : public Behaviour {
public:
    AudioClip biteAppleAudio, fartAudio, jumpAudio, jumpAudio2, stickAudio, lionFallAudio, lionFallAudio2,
        lionFallAudio3, lionScareAudio;
    std::vector<Ref<TriggerEmitter>> apples;
    Ref<TriggerEmitter> gorilla;
    Ref<TriggerEmitter> stick;
    Ref<RectTransform> lion;
    Ref<RectTransform> lionPos2, lionPos3;
    Ref<Transform> snake;
    Ref<RectTransform> lion2;
    Ref<GameObject> lion3;
    Ref<Image> lionFace;
    Sprite lionScaredSprite;
    Ref<Transform> mushroom;
    Ref<Image> fart;
    Ref<RectTransform> tom;
    Ref<Image> tomFace;
    Sprite tomHappySprite;

protected:
    void Start() override;

private:
    static DraggableItem* DragOf(const Ref<TriggerEmitter>& relay);
    // Whole turns of the lion in a second, clockwise for negative degrees.
    static void Spin(RectTransform* lion, float degrees, std::function<void()> done);
    void OnGorillaEnter(Collider2D& other);
    void OnGorillaDragEnded();
    void OnStick(Collider2D& other);
    void OnApple(TriggerEmitter* apple, Collider2D& other);
    void AppleEaten();
    void GiveApplesBack();
    bool isGorillaOnTargetPos = false;
    std::vector<std::pair<Ref<RectTransform>, Vector2>> startPos;  // each apple's start
    int appleCount = 0;
    int lionState = 0;
};

}  // namespace game
