#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// A heart for Tom or the secretary: dropped on one of them it breaks and makes that one angry;
// the next heart then grows for the one left.
class NF1HeartActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> tomNormal, tomAngry, secretaryNormal, secretaryAngry;
    Ref<GameObject> bubbaHead1, bubbaHead2;
    Ref<Transform> heartPiece1, heartPiece2, heartPiece1Ref, heartPiece2Ref;
    Ref<Image> heartImage;
    float heartScaleTime = 0.5f;
    Ref<NF1HeartActor> nextHeart;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Grows the heart to its full size.
    void CreateHeart();

private:
    // The person the heart was dropped on: the nearer of its targets (the first on a tie).
    GameObject* ScareTheTarget() const;
    void Scare(GameObject* person);
    void HeartScareAnim();
};

}  // namespace game
