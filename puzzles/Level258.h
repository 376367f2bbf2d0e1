#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Clean plates go into the cupboard, dirty ones onto the counter: never more dirty than clean.
class Level258 : public Behaviour {
public:
    AudioClip openSound, openSound2, smileSound;
    std::vector<Ref<TriggerEmitter>> cleanPlates;
    std::vector<Ref<GameObject>> placedCleanPlates;
    std::vector<Ref<TriggerEmitter>> dirtyPlates;
    std::vector<Ref<GameObject>> placedDirtyPlates;  // at least three
    Ref<Image> woman;
    Sprite womanHappySprite;
    Ref<ButtonExtended> closet;
    Ref<GameObject> closetClosed, closetOpen;
    Ref<ButtonExtended> counter;
    Ref<GameObject> counterClosed, counterOpen;
    int placedCleanPlateCount = 0, placedDirtyPlateCount = 0;

protected:
    void Start() override;

private:
    void CleanDown(TriggerEmitter& plate);
    void DirtyDown(TriggerEmitter& plate);
};

}  // namespace game
