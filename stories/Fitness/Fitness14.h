#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// Aerobics: the coach points up or down on every beat, and the girl must make that one move,
// once, before the beat ends.
class Fitness14 : public LevelBase {
public:
    AudioClip fingerAudio;
    AudioClip swishAudio;
    float armDur = 0.5f;
    float waitDur = 1.0f;
    Ref<ButtonExtended> btnUp;
    Ref<ButtonExtended> btnDown;
    Ref<Transform> armL;
    Ref<Transform> armR;
    Ref<RectTransform> body;
    Ref<Transform> legL;
    Ref<Transform> legR;
    Ref<Image> hand;
    Sprite handIdle;
    Sprite handUp;
    Sprite handDown;
    std::vector<int> moves;         // 0 up, 1 down
    std::vector<int> correctMoves;  // the coach's, 0 up, 1 down
    std::vector<Ref<GameObject>> exp;

protected:
    void Start() override;

private:
    void Up();
    void Down();
    void Check(int i);

    Sequence coach_;
};

}  // namespace game
