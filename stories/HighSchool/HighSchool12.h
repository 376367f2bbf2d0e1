#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// The cheerleaders' pyramid: two girls at the bottom, two on them, Regina on top.
class HighSchool12 : public LevelBase {
public:
    AudioClip yerlesme, bugAppear, cheerleading;

    // Scene references, set by the scene.
    // The places: 0 and 1 the bottom row, 2 and 3 the middle, 4 the top.
    std::vector<Ref<Transform>> pos;
    // Girls 0 and 1 fit the bottom, 2 and 3 the middle, girl 4 (Regina) only the top.
    std::vector<Ref<DraggableItem>> girls;
    Ref<GameObject> reginaAfter;

    std::vector<bool> posDone = std::vector<bool>(5, false);

    // Puts girl `girlIndex` on place `posIndex` if she is near it, it is free and every place of
    // `req` is filled (null: none needed).
    void Snap(int girlIndex, int posIndex, const std::vector<int>* req);

protected:
    void Start() override;
};

}  // namespace game
