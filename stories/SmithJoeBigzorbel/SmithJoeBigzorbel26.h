#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// A press on the remote wakes three robots; the remote then carried to the arachno sends them
// at it.
class SmithJoeBigzorbel26 : public LevelBase {
public:
    AudioClip robotIntro, robotMove;
    Ref<ButtonExtended> remote;
    Ref<DraggableItem> remoteDI;
    std::vector<Ref<GameObject>> robot1, robot2, robot3;
    Ref<TriggerEmitter> arachno;
    Ref<GameObject> arachno1;

protected:
    void Start() override;

private:
    void OnRemote();
    base::Task<> OnArachno(Collider2D& other);
    // Each robot from one look to the next.
    void Robots(int from);
};

}  // namespace game
