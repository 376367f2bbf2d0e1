#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The family photo: the lamp on, the father's bottle given, both children combed, then the
// camera; the photo is judged when it is taken.
class Family19 : public Behaviour {
public:
    AudioClip photoAudio;
    AudioClip lampAudio;
    Ref<Image> darkness2;
    Ref<Transform> photo;
    Ref<GameObject> darkenss;
    Ref<ButtonExtended> lampClosed;
    Ref<ButtonExtended> lampOpen;
    Ref<TriggerEmitter> biberon;
    Ref<GameObject> dadSad;
    Ref<GameObject> dadHappy;
    Ref<Image> flash;
    Ref<ButtonExtended> cam;
    Ref<RectTransform> canvas;
    Ref<GameObject> kid1;
    Ref<GameObject> kid2;
    Ref<GameObject> kid1_2;
    Ref<GameObject> kid2_2;
    Ref<DraggableItem> comb;
    float button1Timer = 0.0f;
    float button2Timer = 0.0f;
    float mousePosChange = 0.0f;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;
    Vector2 lastMousePos;
    float timerMax = 2.0f;
    // The comb counts only on a child it touches.
    bool isKid1Touching = false;
    bool isKid2Touching = false;
    Ref<AudioSource> AS;
    bool resetted = false;

    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    // One frame of combing a child: its timer grows, and past the limit it is combed.
    void Comb(float& timer, const Ref<GameObject>& uncombed, const Ref<GameObject>& combed);
    void OnCombOn(Collider2D& other);
    void OnCombOff(Collider2D& other);
    void OnBottle(Collider2D& other);
    void OnCamera();
};

}  // namespace game
