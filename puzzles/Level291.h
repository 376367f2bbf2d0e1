#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// A dragon breathes fire at a hero who comes near; the lake laid on the dragon puts it out.
class Level291 : public Behaviour {
public:
    AudioClip dragonOpenMuhtSound, fireSound, smokeSound;
    Ref<RectTransform> dragon;
    Ref<Image> dragonImg;
    std::vector<Sprite> dragonSprites;  // [0] calm, [1] mouth open
    Ref<TriggerEmitter> hero;  // draggable, with its own audio source
    Ref<TriggerEmitter> lake;  // draggable
    Ref<Transform> fire;       // at scale 0 while the dragon does not breathe
    std::vector<Ref<GameObject>> smokes;
    Ref<Transform> dragonMouth;
    Vector2 heroStartPos;
    bool isHeroSafe = true;
    bool isDragonFiring = false;
    bool isLakeOnDragon = false;

protected:
    void Start() override;

private:
    void Breath();
    void ShowDragon(std::size_t sprite);
    Ref<DraggableItem> heroDrag_;
};

}  // namespace game
