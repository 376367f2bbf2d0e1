#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// Turn the phone upside down and keep it so until the girl blushes and gets the idea.
class Level163 : public Behaviour {
public:
    AudioClip kizarSound, ampulSound;
    Ref<GameObject> girlWhiteSad;
    Ref<Image> girlRedSad;
    Ref<GameObject> girlRedHappy;
    std::vector<Ref<GameObject>> questionsMarks;
    Ref<Transform> ampul;
    Tween t;
    bool over = false;

protected:
    void Update() override;

private:
    void Blushed();
};

}  // namespace game
