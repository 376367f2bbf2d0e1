#pragma once
#include <map>
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// The same climb as Fitness4 with see-saw handles: a handle moves its own platform and, the
// opposite way, its partner's handle and platform; the girl's platform is worked from its
// partner's handle.
class Fitness4_old : public LevelBase {
public:
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<RectTransform> girl;
    float diffReq = 30.0f;
    std::vector<Ref<RectTransform>> btns;
    std::vector<Ref<RectTransform>> platforms;
    std::vector<float> btnStartPoses;
    std::vector<float> platformStartPoses;
    int currentStep = 0;
    std::map<int, int> opposites{{0, 4}, {1, 3}, {2, 5}, {4, 0}, {3, 1}, {5, 2}};

    const std::vector<Ref<DraggableItem>>& handles() const { return btnsB; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The partner of handle i, or -1 for a handle the map does not pair.
    int Partner(int i) const;
    DraggableItem* PartnerHandle(int i) const;
    void StepUp();

    std::vector<Ref<DraggableItem>> btnsB;
};

}  // namespace game
