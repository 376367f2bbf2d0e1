#pragma once
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The cats' date: the boy cat wears the perfume sprayed on him last; blue charms the girl cat
// (and Jack gets the bottle), green or pink make her attack and send him back to try again.
class PromDates16 : public LevelBase {
public:
    Ref<TriggerEmitter> boyCatEmitter, perfumeEmitter;
    Ref<GameObject> perfumeTargetCat;
    Ref<CanvasGroup> perfumeGreenCat, perfumeBlueCat, perfumePinkCat;
    Ref<GameObject> smellCloudBlue, smellCloudGreen, smellCloudPink;
    Ref<GameObject> perfumeBottleGreen;
    Ref<DraggableItem> draggablePerfumeBottleBlue;
    Ref<GameObject> perfumeBottleBlue, perfumeBottlePink;
    Ref<GameObject> boyCatTarget;
    Ref<GameObject> boyCatNormalFace, boyCatSadFace, boyCatHappyFace;
    Ref<GameObject> girlCat;
    Ref<TriggerEmitter> girlCatEmitter;
    Ref<GameObject> girlCatAttack, girlCatHappy, girlCatHappyTarget;
    Ref<CanvasGroup> hearts;
    Ref<GameObject> jackArm1, jackArm2, jackArm1Win, jackArm2Win, jackArm22Win;
    Ref<GameObject> jackBottlePosition;
    Ref<CanvasGroup> jackBlueSmell;
    Ref<GameObject> jackHappy, jackSad;

    Vector3 perfumeBottleGreenInitialPos, perfumeBottleBlueInitialPos, perfumeBottlePinkInitialPos, catInitiailPos;
    bool greenUsed = false, blueUsed = false, pinkUsed = false;

protected:
    void Start() override;

private:
    void OnItemAddedPerfume(Collider2D& other);
    void BoyEntered(Collider2D& other);
    // The boy cat stands facing the girl cat, his drag ended.
    void Meet(GameObject* boyFace);
};

}  // namespace game
