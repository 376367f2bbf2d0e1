#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// The cups game with a clown: take his nose first, then lift all three cups.
class Level156 : public Behaviour {
public:
    AudioClip bardakSound, palyacoSound;
    Ref<Image> paly;
    Sprite paly2;
    Ref<ButtonExtended> palyacoBtn;
    std::vector<Ref<ButtonExtended>> bardaks;
    Ref<Animator> anim;
    bool buruned = false;
    int count = 0;
    bool over = false;

    void Init();
    void AnimDone();  // the shuffle's end

protected:
    void Start() override;

private:
    void Lift(const Ref<ButtonExtended>& cup);
    void Lock(bool locked);
};

}  // namespace game
