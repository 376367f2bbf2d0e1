#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class DraggableItem;

// The mountain is dragged until the cat on it stands far enough right, then the cat jumps.
class Level236 : public Behaviour {
public:
    Ref<DraggableItem> mountain;  // carries the cat
    AudioClip fallSound, jumpSound;
    Ref<Button> btn;
    Ref<Transform> cat;
    Ref<Transform> successPos;  // the cat jumps safely only from right of it
    std::vector<Ref<Transform>> fallJumpPos, successJumpPos;
    Vector3 catParentStartPos, catStartPos;
    std::vector<Vector3> fallPath, successPath;

    void Res();

protected:
    void Start() override;

private:
    void Jump();
};

}  // namespace game
