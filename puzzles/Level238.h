#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;

// A zebra crossing laid on the road stops the traffic and lets the man cross.
class Level238 : public Behaviour {
public:
    AudioClip ses;
    Ref<Transform> car1, car2;
    Ref<DraggableItem> path;
    Ref<Transform> pathPos;
    Ref<Transform> man, manNextPos;
    Ref<Transform> car1Pos, car2Pos;

protected:
    void Start() override;
    void Update() override;

private:
    void Success();
};

}  // namespace game
