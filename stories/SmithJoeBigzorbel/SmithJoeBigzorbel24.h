#pragma once

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Two humans under Bigzorbel's spell; a star dropped on each breaks it.
class SmithJoeBigzorbel24 : public LevelBase {
public:
    AudioClip elektrik, pickup, basDonme, maymunFallHit;
    Ref<TriggerEmitter> human1_0, human2_0;
    Ref<GameObject> human1_1, human2_1, dizzy, magic, bigzorbel, bigzorbelLastPos;
    Ref<DraggableItem> star1, star2, star3;

protected:
    void Start() override;

private:
    base::Task<> OnHuman(TriggerEmitter* human, GameObject* hit, GameObject* other, Collider2D& star);
};

}  // namespace game
