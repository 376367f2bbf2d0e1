#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// A flower each for the couple in front of the door: they walk off together, and the door's
// button lets Joe through.
class SmithJoeBigzorbel11 : public LevelBase {
public:
    Ref<TriggerEmitter> man, secretary;
    std::vector<Ref<GameObject>> manFaces, secretaryFaces;
    Ref<DraggableItem> flower1, flower2;
    Ref<GameObject> refPos, refPos2;
    Ref<ButtonExtended> button;
    std::vector<Ref<GameObject>> doors;
    Ref<GameObject> joe, refPosJoe;
    std::vector<Ref<GameObject>> joeFaces;
    AudioClip igneBatma, giggle, yesileDonme, kapiAcilma;

protected:
    void Start() override;

private:
    // A flower reaches one of the two; the couple walks off once the other has one too.
    base::Task<> OnFlower(TriggerEmitter* taker, std::vector<Ref<GameObject>>* takerFaces,
                          std::vector<Ref<GameObject>>* otherFaces, Collider2D& other);
    void OnButton();
};

}  // namespace game
