#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// Three zombies, one per stage: shoot while the cursor on the aiming bar is in the green zone.
class Joe6 : public Behaviour {
public:
    std::vector<Ref<Transform>> zombies;
    Ref<RectTransform> cursor;
    float cursorMax = 277.0f;
    std::vector<float> cursorSpeed;
    std::vector<float> greenBarMax;
    std::vector<Ref<GameObject>> greenBars;
    Ref<Button> btn;
    Ref<GameObject> joeCorr, joeWrong;
    Ref<RectTransform> arrowCorrect, arrowWrong;
    std::vector<Ref<RectTransform>> arrowTarget;
    Ref<RectTransform> arrowWrongTarget;
    float arrowSpeed = 250.0f;
    float cursorDir = 1.0f;
    int curStage = 0;
    std::array<Vector2, 2> arrowPos{};
    bool isReloading = false;
    bool isInRange = false;
    bool over = false;
    AudioClip arrowReleaseAudio, arrowHitAudio;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int kStages = 3;

    void OnShoot();
    void OnHit();
    void OnMiss();
    // The arrow of the current aim, unless one is in flight.
    void ShowArrowOfAim();
};

}  // namespace game
