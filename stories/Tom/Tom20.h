#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class RotateableItem;
class TriggerEmitter;

// The hippo onto the tree, then the tree turned clockwise by 40 degrees or more and let go.
class Tom20 : public Behaviour {
public:
    Ref<TriggerEmitter> hippo;
    Ref<RotateableItem> treeWithHippo;  // hidden at first; its object carries its press button
    Ref<Image> tomFace;
    Sprite tomHappySprite;

    // The last event of the level's clip.
    void Win();

protected:
    void Start() override;

private:
    void OnHippo(Collider2D& other);
    void OnTreeReleased();
    bool over = false;
};

}  // namespace game
