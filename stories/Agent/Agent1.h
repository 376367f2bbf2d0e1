#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The agent needs dark glasses: the pen touched to his hair darkens the plain glasses, which are
// then dragged onto his head. The cupboard only opens and shuts.
class Agent1 : public LevelBase {
public:
    AudioClip dolapOpenAudio;
    AudioClip dolapCloseAudio;
    Ref<GameObject> glass;
    Ref<TriggerEmitter> glassBlack;
    Ref<GameObject> glassSnapped;
    Ref<Image> dolap;
    Sprite dolap1;
    Sprite dolap2;
    Ref<DraggableItem> kalem;
    Ref<GameObject> kapak;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;

protected:
    void Start() override;

private:
    void PenOnHair(Collider2D& other);
    void PenOffHair(Collider2D& other);
    void Cupboard();
    void GlassesOnHead(Collider2D& other);

    bool tutorialOver = false;
};

}  // namespace game
