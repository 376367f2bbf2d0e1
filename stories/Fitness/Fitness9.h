#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// The resistance bands: each stretched across and its handle hooked at its own place.
class Fitness9 : public LevelBase {
public:
    AudioClip stretchAudio;
    std::vector<Ref<RectTransform>> items;
    std::vector<Ref<RectTransform>> itemsBtn;
    int count = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Hooked(int i, Collider2D& other);
};

}  // namespace game
