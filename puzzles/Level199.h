#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Four ghosts only the ghost view shows; jars set on them in the normal view catch them at the
// next switch.
class Level199 : public Behaviour {
public:
    AudioClip catchSound;
    float transitionDur = 1.0f;
    Ref<Image> bg;  // the ghost view's background
    Ref<Button> dayi;  // switches the view
    std::vector<Ref<Image>> ghosts;  // colliders tagged "Enemy"
    std::vector<Ref<Image>> kaps;    // jars: a trigger emitter, a drag helper, the mouth as first child
    Sprite kapClosed;
    std::vector<Ref<GameObject>> touches;  // per jar, the ghost it touches
    bool isGhostState = false;
    int count = 0;

protected:
    void Start() override;

private:
    void Switch();
    void Catch();
};

}  // namespace game
