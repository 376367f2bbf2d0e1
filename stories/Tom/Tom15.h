#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Two leaves on their spots, the cat on the frog and the bug called up: the frog jumps over the
// leaves for the bug and takes the cat across; without the cat it jumps back.
class Tom15 : public Behaviour {
public:
    AudioClip jumpAudio, bugAppearAudio, bugEatAudio;
    std::vector<Ref<TriggerEmitter>> leaves;
    Ref<TriggerEmitter> cat;
    Ref<ButtonExtended> bugButton;
    Ref<GameObject> bug;
    Ref<Image> frog;  // its object's box collider is off while it jumps
    Sprite frogWithCat;
    int leafCount = 0;

    // Animation events of the frog's jumps.
    void Frog1Ended();
    void Frog2Ended();
    void PlayJump();

protected:
    void Start() override;

private:
    void OnLeaf(TriggerEmitter* leaf, Collider2D& other);
    void OnCat(Collider2D& other);
    void OnBugButton();
    void Jump();
    void SetFrogCollider(bool on);
};

}  // namespace game
