#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The ring and the mines: a press on the sea steers the ring there; the detector warns of a mine
// close by, a mine touched blows the ring up, the enemy reached wins.
class SmithJoe2 : public LevelBase {
public:
    Ref<RectTransform> simit;
    float simitSpeed = 150.0f;
    Ref<ButtonExtended> btn;
    Ref<RectTransform> canvas;
    Ref<TriggerEmitter> detector;
    Ref<GameObject> sign;
    Ref<GameObject> exp;
    AudioClip expAudio;

protected:
    void Start() override;

private:
    void OnDetectorEnter(Collider2D& other);
    void OnDetectorExit(Collider2D& other);
    void OnPressed(PointerEventData* data);
    void OnRingEnter(Collider2D& other);
};

}  // namespace game
