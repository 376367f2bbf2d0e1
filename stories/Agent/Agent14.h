#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The pipe line: three pieces turn on their buttons, the loose one is dragged into its gap; with
// the line whole the big button turns green, and pressing it wins.
class Agent14 : public LevelBase {
public:
    AudioClip greenAudio;
    float moveSpeed = 50.0f;
    Ref<ButtonExtended> btn1;
    Ref<Transform> line1;
    bool isBtn1 = false;
    Ref<ButtonExtended> btn2;
    Ref<Transform> line2;
    bool isBtn2 = false;
    Ref<TriggerEmitter> line3;
    Ref<GameObject> line3Placed;
    Ref<ButtonExtended> btn4;
    Ref<Transform> line4;
    bool isBtn4 = false;
    Ref<ButtonExtended> btn;
    Sprite btnRed;
    Sprite btnGreen;

protected:
    void Start() override;

private:
    void CheckWin();
    // Turns a piece to its other angle: `clear` when its flag is clear, `set` when it is set.
    void Turn(Transform* line, bool& flag, float clear, float set);
    void OnLine3(Collider2D& other);
    void OnBig();
};

}  // namespace game
