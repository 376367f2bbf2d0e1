#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Hand Jack the pencil and he goes to the board while the teacher sits back down; with the pin
// on her chair by then she jumps up hurt, otherwise the prank has failed.
class PromDates1 : public LevelBase {
public:
    AudioClip pickUp, kayma, yerlesme, kaydirak, appear_uzun, jack_yes, igne_batma, man_angry_hey;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<DraggableItem> draggablePen;
    Ref<TriggerEmitter> chairEmitter;
    Ref<TriggerEmitter> jackEmitter;
    Ref<GameObject> placedPin;
    Ref<Transform> teacher;
    Ref<Transform> teacherSittingPosition;
    Ref<Transform> head;
    Ref<GameObject> leftArmStanding, rightArmStanding, legStanding;
    Ref<GameObject> leftArmSitting, rightArmSitting, legSitting;
    Ref<GameObject> leftArmSuprised, rightArmSuprised;
    Ref<Image> teacherNormalFace, teacherPainFace;
    Ref<Transform> jack;
    Ref<Transform> jackStanding;
    Ref<Transform> jackStandingPosition;
    Ref<GameObject> jackWalkingArm, jackOnBoardArm;
    Ref<Image> jackNormalFace, jackHappyFace;
    Ref<Image> studentNormalFace, studentHappyFace;
    bool pinPlaced = false;

protected:
    void Start() override;

private:
    void OnChair(Collider2D& other);
    void OnJack(Collider2D& other);
    void JackStands();
    void TeacherSits();
};

}  // namespace game
