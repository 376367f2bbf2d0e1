#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// The girl climbs the stairs one platform at a time: the handle under her raises or lowers her
// platform, and level with the next one she steps across, up to the top.
class Fitness4 : public LevelBase {
public:
    AudioClip stairMoveAudio;
    AudioClip girlMoveAudio;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<RectTransform> girl;
    float diffReq = 30.0f;
    std::vector<Ref<RectTransform>> btns;
    std::vector<Ref<RectTransform>> platforms;
    std::vector<float> btnStartPoses;
    std::vector<float> platformStartPoses;
    int currentStep = 0;

    const std::vector<Ref<DraggableItem>>& handles() const { return btnsB; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void StepUp();

    std::vector<Ref<DraggableItem>> btnsB;
};

}  // namespace game
