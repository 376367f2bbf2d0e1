#pragma once
// The rate-us screen ("LevelRate"): one to five stars; more than three lead to the store's
// in-app review (the store page when it is not ready), then a tick and on to the next level.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "platform/InAppReview.h"

namespace engine {
class Button;
}

namespace game {

class AutoDestroySelf;

class LevelRate : public Behaviour {
public:
    std::vector<Ref<Button>> stars;
    Sprite starEmpty, starFull;
    Ref<Button> submitButton;
    PrefabOf<AutoDestroySelf> correctPrefab;
    int curStar = 0;
    std::shared_ptr<platform::InAppReview> _reviewManager;
    std::optional<platform::ReviewInfo> _playReviewInfo;
    bool IsReviewReadyToLunch = false;

    void Submit();

protected:
    void Start() override;

private:
    void ChooseStar(int index);
    Routine PrepareReviewObject();
    Routine LaunchReview();
    void GoOn();
};

}  // namespace game
