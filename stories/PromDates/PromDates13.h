#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The maths class: a pin scratched down the board makes everyone look at it; then the pencil
// goes to the teacher Lee, who writes the answer for Megan. A student given the pencil walks to
// the board and back with a sad face.
class PromDates13 : public LevelBase {
public:
    Ref<TriggerEmitter> boardEmitter, leeEmitter, student1Emitter, student2Emitter;
    Ref<Transform> pinTarget1, pinTarget2;
    Ref<Image> scratch;
    Ref<Transform> student1, student2, lee;
    std::vector<Ref<Image>> idleImages, annoyedImages;
    Ref<GameObject> leeFaceIdle, leeFaceListen, leeSmileIdle, leePencilHandle;
    Ref<GameObject> student1FaceIdle, student1FaceListen, student1FaceSad;
    Ref<GameObject> student2FaceIdle, student2FaceListen, student2FaceSad;
    Ref<GameObject> student1Head, student2Head, leeHead;
    Ref<Image> meganSad, meganHappy;
    Ref<GameObject> draggablePencil;
    Ref<Transform> draggablePencilStartTransform, leeTargetTransform;
    Ref<Transform> student1BoardTarget, student2BoardTarget, student1TargetTransform;
    Ref<Image> answer, student1Pencil, student2Pencil, leePencil;

protected:
    void Start() override;

private:
    void OnItemEnteredPin(Collider2D& other);
    void OnItemEnteredPencil(Collider2D& other, Image* pencil, GameObject* previousFace, GameObject* newFace,
                             TriggerEmitter* studentEmitter, Transform* student, Transform* target);
    void OnItemEnteredLee(Collider2D& other);
    void IdleToAnnoyed();
    void AnnoyedToIdle();
    void EmittersOn(bool on);

    Vector3 smilePosition_;
    Quaternion smileRotation_, student1HeadRotation_, student2HeadRotation_;
};

}  // namespace game
