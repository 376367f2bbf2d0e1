#pragma once
#include <functional>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Three floors and four trapdoors: Joe walks the top floor, the enemy the middle one; the
// switches open the trapdoors, and one good fall (Joe to the bottom on the right, or the enemy on
// the left) wins.
class SmithJoe36 : public LevelBase {
public:
    Ref<RectTransform> joe;
    Ref<RectTransform> enemy;
    std::vector<Ref<ButtonExtended>> buttons;
    std::vector<Ref<RectTransform>> levers;
    std::vector<Ref<RectTransform>> platforms;
    std::vector<bool> buttonsStates = {false, false, false, false};
    float posMin = -177.0f, posMax = 373.0f;
    float midPoint = 100.0f;
    float height1 = -208.0f, height0 = -562.0f;
    float moveSpeed = 150.0f;
    float joeDir = -1.0f, enemyDir = -1.0f;
    int joeHeight = 2;
    int count = 1;
    AudioClip switchAudio, fallAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void Toggle(int i);
    void WalkJoe(float dt);
    void WalkEnemy(float dt);
    // The walker drops to `y` turning over once; `landed` runs when the turn ends.
    void Fall(RectTransform* who, float y, std::function<void()> landed);
    void OnJoeEnter(Collider2D& other);

    bool joeFalling_ = false;
    bool enemyFallen_ = false;
};

}  // namespace game
