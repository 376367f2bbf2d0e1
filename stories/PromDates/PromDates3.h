#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Lunch for the girls: the meatball and the salad onto the plate, and water poured from one
// glass into the other; with all three done they smile.
class PromDates3 : public LevelBase {
public:
    AudioClip pickUp, kayma, yerlestirme, bardak_su_koyma, laugh;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<TriggerEmitter> plate;
    Ref<TriggerEmitter> glass;
    Ref<Image> meatballImage, saladImage;
    Ref<Transform> filingGlass;
    Ref<CanvasGroup> waterDropping;
    Ref<GameObject> evenedGlass;
    Ref<Image> glassLow, glassMiddle;
    Ref<Image> reginaSadFace, reginaHappyFace, meganSadFace, meganHappyFace;
    int evenedItemCount = 0;

protected:
    void Start() override;

private:
    void OnPlate(Collider2D& other);
    void OnGlass(Collider2D& other);
    void Check();
};

}  // namespace game
