#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Prom king and queen: two big crowns and six heads. Cut both crowns with the knife and give
// everyone a small crown of their kind; a big crown on one head leaves the others sadder.
class PromDates19 : public LevelBase {
public:
    Ref<TriggerEmitter> crown1, crown2;
    Ref<DraggableItem> crown1Draggable, crown2Draggable;
    Ref<Image> crown1Image;
    Ref<GameObject> crown1Pieces;
    Ref<Image> crown2Image;
    Ref<GameObject> crown2Pieces;
    Ref<TriggerEmitter> crownEmitterJack;
    Ref<GameObject> jackSadder, jackSad, jackHappy;
    Ref<TriggerEmitter> crownEmitterTiffany;
    Ref<GameObject> tiffanySadder, tiffanySad, tiffanyHappy;
    Ref<TriggerEmitter> crownEmitterDerek;
    Ref<GameObject> derekSadder, derekSad, derekHappy;
    Ref<TriggerEmitter> crownEmitterRegina;
    Ref<GameObject> reginaSadder, reginaSad, reginaHappy;
    Ref<TriggerEmitter> crownEmitterMegan;
    Ref<GameObject> meganSadder, meganSad, meganHappy;
    Ref<TriggerEmitter> crownEmitterLee;
    Ref<GameObject> leeSadder, leeSad, leeHappy;

    int bigCrownCount = 0, smallCrownCount = 0;

protected:
    void Start() override;

private:
    void OnItemAddedKnife1(Collider2D& other);
    void OnItemAddedKnife2(Collider2D& other);
    void OnItemAddedCrownMale(Collider2D& other, GameObject* oldFace, GameObject* newFace, TriggerEmitter* crownTarget);
    void OnItemAddedCrownFemale(Collider2D& other, GameObject* oldFace, GameObject* newFace, TriggerEmitter* crownTarget);
    // A head takes a crown of its kind, named `big` or `small`.
    void CrownOn(Collider2D& other, GameObject* oldFace, GameObject* newFace, TriggerEmitter* crownTarget,
                 const char* big, const char* small, bool logRotation);
    void Cut(Collider2D& other, TriggerEmitter* crown, Image* image, DraggableItem* drag, GameObject* pieces);
    // The other two heads of the kind of `head` look sadder.
    void Sadder(TriggerEmitter* head);
    void CheckWin();
};

}  // namespace game
