#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

// Passing the bomb: the enemy throws it to the heroes, they pass it on round to him, and it must
// be lying at his feet when it goes off.
class SmithJoe37 : public LevelBase {
public:
    Ref<RectTransform> bomb;
    std::vector<Ref<RectTransform>> bombPoses;
    int bombPos = 0;
    int nextTarget = 1;
    float bombJumpSpeed = 1.0f;
    Ref<ButtonExtended> bombButton;
    Ref<Text> bombText;
    std::vector<Ref<GameObject>> face1, face2;
    Ref<RectTransform> exp;
    Ref<RectTransform> man;
    Ref<RectTransform> manTarget;
    AudioClip tickAudio, bombJumpAudio, expAudio, dieAudio;

    void ThrowBomb(bool force);

protected:
    void Start() override;

private:
    void Landed();
    void Explode();
    void ShowFaces(bool atEnemy);
};

}  // namespace game
