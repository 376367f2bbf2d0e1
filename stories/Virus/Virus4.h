#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {
class DraggableItem;
class TriggerEmitter;

// A sick man walks towards the others. Drag him behind the door, then the door away with him
// shut in; if he gets to them, a cross, and he starts walking again.
class Virus4 : public Behaviour {
public:
    AudioClip doorAudio;
    Ref<Image> door;
    Sprite doorOpenSprite, doorCloseSprite;
    float sickSpeed = 100.0f;
    Ref<TriggerEmitter> sick;
    Ref<RectTransform> sickTarget;
    Ref<RectTransform> sickRT;   // taken at the start
    Ref<DraggableItem> sickDI;   // taken at the start
    Vector2 doorStartPos, sickStartPos;
    bool isDoorRemoved = false;
    float doorMinDist = 50.0f;
    bool over = false;
    bool firstTouch = false;

protected:
    void Start() override;
    void Update() override;

private:
    void ShutIn();
    void Fail();
    // He comes out where he started, coughing.
    void SickBack();
};

}  // namespace game
