#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Betty washes her face: her two hands brought together, the joined hands to her face, then the
// wet face dried with the leaf.
class Betty9 : public LevelBase {
public:
    AudioClip yayAudio;
    AudioClip washFaceAudio;
    AudioClip kurulamaAudio;
    AudioClip damlaAudio;
    std::vector<Ref<Image>> seaLines;
    float seaLineDur = 1.0f;
    Ref<TriggerEmitter> hand1;
    Ref<TriggerEmitter> hand2;
    Ref<TriggerEmitter> handsTogether;
    Ref<GameObject> handsTogether2;
    Ref<Image> face;
    Sprite face2;
    Sprite face3;
    Ref<TriggerEmitter> leaf;

protected:
    void Start() override;

private:
    void OnHand(bool first, bool touching, Collider2D& other);
    void OnHandsTogether(Collider2D& other);
    void Wash();
    Routine Dripping();
    void OnLeaf(Collider2D& other);
    bool FaceIsWet() const;

    bool isHand1Tocuhing = false;
    bool isHand2Tocuhing = false;
};

}  // namespace game
