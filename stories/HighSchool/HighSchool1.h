#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// Off to school: three books into the bag and the hairband on Megan's head, in either order.
class HighSchool1 : public LevelBase {
public:
    AudioClip snapAudio, yerlesme, toka;

    // Scene references, set by the scene.
    Ref<Transform> bagOpen;
    Ref<GameObject> bagReady;
    std::vector<Ref<DraggableItem>> books;
    Ref<Transform> hairband;
    Ref<Transform> meganHead;
    Ref<Transform> meganHeadAfter;

    void BookDragged(int index);
    void HairbandDragged();

protected:
    void Start() override;
};

}  // namespace game
