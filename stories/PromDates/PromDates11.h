#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Regina's empty heart comes out of her chest; the right suitor's heart fills it. A wrong
// suitor's heart breaks his own and sends him away.
class PromDates11 : public LevelBase {
public:
    Ref<GameObject> derek, derekHappy, reginaSad, reginaHappy;
    Ref<GameObject> brown, brownSad;
    Ref<Image> brownHeart;
    Ref<CanvasGroup> brownHeartPiecesCanvasGroup;
    Ref<Transform> brownHeartPiece1, brownHeartPiece2;
    Ref<GameObject> boyBlue, boyBlueSad;
    Ref<Image> boyBlueHeart;
    Ref<CanvasGroup> boyBlueHeartPiecesCanvasGroup;
    Ref<Transform> boyBlueHeartPiece1, boyBlueHeartPiece2;
    Ref<GameObject> boy, boySad;
    Ref<Image> boyHeart;
    Ref<CanvasGroup> boyHeartPiecesCanvasGroup;
    Ref<Transform> boyHeartPiece1, boyHeartPiece2;
    Ref<Image> reginaEmptyHeart, reginaFullHeart;
    Ref<ButtonExtended> reginaChest;
    Ref<TriggerEmitter> emptyHeart;
    Ref<Transform> emptyHeartTarget, regina;
    Ref<Transform> reginaTarget, derekTarget, boyTarget, blueTarget, brownTarget;

protected:
    void Start() override;

private:
    struct Suitor {
        Ref<GameObject>* self;
        Ref<GameObject>* sad;
        Ref<Image>* heart;
        Ref<CanvasGroup>* pieces;
        Ref<Transform>* piece1;
        Ref<Transform>* piece2;
        Ref<Transform>* target;
    };
    Suitor SuitorOf(int index);
    void OnReginaClicked();
    void OnItemAddedHeart(Collider2D& other);
    // Breaks the suitor's heart and puts his sad self in his place.
    void Reject(const Suitor& s);
    void AnimateHeartBreak(CanvasGroup* heartPieceCanvasGroup, Image* heart, Transform* heartPiece1,
                           Transform* heartPiece2);
};

}  // namespace game
