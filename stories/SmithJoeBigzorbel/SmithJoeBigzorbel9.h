#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// A ladder of bones: every empty rung filled, the zombie climbs out of the pit.
class SmithJoeBigzorbel9 : public LevelBase {
public:
    std::vector<Ref<TriggerEmitter>> ladderBones;
    Ref<DraggableItem> bone1, bone2, bone3;
    Ref<Transform> hand, handPos;
    Ref<Transform> zombi, zombiPos1;
    Ref<Transform> zombiPos2_1, zombiPos2_2, zombiPos2_3, zombiPos2_4, zombiPos2_5;
    Ref<AudioSource> zombiSteps;
    AudioClip pickup, yereDusme;

protected:
    void Start() override;

private:
    void OnRung(TriggerEmitter* rung, Collider2D& other);
    base::Task<> CheckLadder();
};

}  // namespace game
