#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Two show-offs in the gym: pull the chock so that the ball rolls into the first, and load two
// plates on each end of the second one's barbell, an end at a time. When both are down, she
// smiles.
class Fitness13 : public LevelBase {
public:
    AudioClip dumbellSnapAudio;
    Ref<AudioSource> yuvarAS;
    AudioClip girlFallAudio;
    Ref<TriggerEmitter> takoz;
    Ref<RectTransform> ball;
    Ref<RectTransform> armGirl;
    Ref<GameObject> armGirlF1;
    Ref<GameObject> armGirlF2;
    Ref<TriggerEmitter> weightTrigL;
    Ref<TriggerEmitter> weightTrigR;
    std::vector<Ref<GameObject>> weightSnappedL;
    std::vector<Ref<GameObject>> weightSnappedR;
    Ref<RectTransform> girl2;
    Ref<GameObject> girl2F1;
    Ref<GameObject> girl2F2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;

private:
    void OnChock(Collider2D& other);
    void OnBall(Collider2D& other);
    // A plate on one end; the other end takes the next one.
    void OnWeight(Collider2D& other, TriggerEmitter* end, TriggerEmitter* otherEnd,
                  std::vector<Ref<GameObject>>& snapped, std::vector<Ref<GameObject>>& otherSnapped);
    // The level is won once both girls are down.
    void WinIf(const Ref<GameObject>& otherFallen);
};

}  // namespace game
