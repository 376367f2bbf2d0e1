#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Smith rolls down the hill to the road; the tent tapped away and the hay eaten by the horse
// clear his way. Touching either ends his roll and loses.
class Eddie18 : public LevelBase {
public:
    AudioClip yereInme;
    AudioClip kaybolma;
    AudioClip otYerken;
    AudioClip dogsFight;
    Ref<TriggerEmitter> smith;
    Ref<Transform> road;
    Ref<ButtonExtended> tent;
    Ref<DraggableItem> horse;
    Ref<GameObject> hay;
    Ref<GameObject> smokeAnimation;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSmith(Collider2D& other);
};

}  // namespace game
