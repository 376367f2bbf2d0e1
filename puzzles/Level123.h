#pragma once
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class ButtonExtended;

// A wrong sum on a wall and a cannon: its shots turn the two signs until the sum is right.
class Level123 : public Behaviour {
public:
    Ref<Text> t;
    Ref<ButtonExtended> fitilBtn, kafaBtn;
    Ref<GameObject> top1, top2, top3;
    AudioClip topSound;
    int curState = 3;
    bool isTop1Hit = false, isTop2Hit = false;

    // Called by the scene's shot animations when a sign is hit.
    void Top1Hit();
    void Top2Hit();

protected:
    void Start() override;

private:
    const std::string t2 = "15 + 15 x 15 = 45";
    const std::string t3 = "15 x 15 + 15 = 45";
    const std::string t4 = "15 + 15 + 15 = 45";

    void Aim();
    void Fire();
};

}  // namespace game
