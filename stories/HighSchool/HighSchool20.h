#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;

// Glue from the wardrobe mends Megan's glasses, so she writes her paper; Regina's paper swapped
// with hers, Megan writes Regina's too.
class HighSchool20 : public LevelBase {
public:
    AudioClip locker, glueSound, yerlesme, yaziYazma, giggle, laugh, kayma;

    // Scene references, set by the scene.
    // One closed (shown) and one open (hidden) picture per wardrobe.
    std::vector<Ref<GameObject>> wardrobeClosed, wardrobeOpen;
    Ref<DraggableItem> glue;
    // The glue spots on the glasses, hidden until glued.
    std::vector<Ref<Transform>> glassesGlue;
    // The two halves of the glasses.
    std::vector<Ref<DraggableItem>> glassParts;
    // 0 at start, 1 with mended glasses, 2 at the end.
    std::vector<Ref<GameObject>> meganFaces;
    // Writing, on its trigger "write".
    Ref<Animator> writeAnim;
    Ref<Image> meganPaper;
    Sprite fullSprite;
    // Not draggable until Megan has written her own.
    Ref<DraggableItem> reginaPaper;
    std::vector<Ref<GameObject>> reginaFaces;

    // Bound to the wardrobes.
    void WardrobePressed(int index);
    void Write1();
    void Write2();

protected:
    void Start() override;

private:
    void GlueTouched();
    void GlueDropped();
    void GlassesDropped();
    void PaperDropped();
};

}  // namespace game
