#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The chemistry lesson: seven minerals into the tube, two of the first, three of the second and
// two of the third, turn the potion purple; any other seven blow up in Jack's face. The fan only
// blows the gas over the tube about.
class PromDates7 : public LevelBase {
public:
    Ref<AudioSource> fanSource;
    AudioClip fan, pickUp, birlesme, patlama, oh, potion_change_color;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<TriggerEmitter> tubeEmiitter;
    Ref<GameObject> purpleTube;
    Ref<Transform> orangeCloud;
    Ref<Transform> purpleCloud;
    Ref<TriggerEmitter> gasEmitter;
    Ref<GameObject> gasPieces;
    Ref<CanvasGroup> gasPiece1, gasPiece2, gasPiece3;
    Ref<CanvasGroup> fanLines;
    Ref<Image> faceNormal, faceHappy;
    Ref<GameObject> headNormal, headBurnt;
    Ref<GameObject> explosion;
    Ref<CanvasGroup> explosionLines1, explosionLines2, explosionLines3, explosionLines4;
    Vector3 cloudStartPosition;
    bool fanActive = false;
    int count = 0;
    int m1Count = 0, m2Count = 0, m3Count = 0;

    // The tube holds the potion's mix: seven minerals, two, three and two of each kind.
    bool isWin() const { return count == 7 && m1Count == 2 && m2Count == 3 && m3Count == 2; }

protected:
    void Start() override;

private:
    void OnTube(Collider2D& other);
    void Decide();
    void OnGas(Collider2D& other);
    void OffGas(Collider2D& other);
};

}  // namespace game
