#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Zombies and the sewer: the zombies chase Joe; with the lid off the sewer, the ones that walk
// over it fall in. Five in the sewer win; a zombie that reaches Joe loses.
class Joe7 : public Behaviour {
public:
    Ref<TriggerEmitter> joe;  // also carries Joe's DraggableItem
    Ref<RectTransform> joeRT;
    std::vector<Ref<RectTransform>> zombies;  // the ones still walking
    float zombieSpeed = 150.0f;
    Ref<TriggerEmitter> sewer;
    bool isSewerOpen = false;
    std::vector<Ref<RectTransform>> items;  // depth-sorted every frame
    Ref<AudioSource> AS;                    // plays while Joe is dragged
    Ref<Image> joeFace;
    Sprite joeHappySprite;
    int count = 0;
    AudioClip zombieFallAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool IsWalking(const Collider2D& other) const;
    void OnJoeTouched(Collider2D& other);
    void OnDragStart();
    void OnDragEnd();
    void OnSewerEnter(Collider2D& other);
    void OnSewerExit(Collider2D& other);
};

}  // namespace game
