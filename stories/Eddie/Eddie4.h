#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// A tap on the old man's stick tips him out of the picture; the stick, brought to Eddie, deals
// with the laughing boy who holds the key.
class Eddie4 : public LevelBase {
public:
    AudioClip boyLaugh;
    AudioClip oldmanLaugh;
    AudioClip pickup;
    AudioClip ekranDisi;
    AudioClip yerineYerlesme;
    AudioClip sopaylaVurma;
    AudioClip kaybolma;
    AudioClip boyOuch;
    Ref<TriggerEmitter> eddie;
    Ref<DraggableItem> stick;
    std::vector<Ref<GameObject>> faces;
    Ref<GameObject> pos1;
    Ref<GameObject> oldman;
    Ref<GameObject> key;
    Ref<GameObject> eddieHand;
    Ref<GameObject> dizySign;

protected:
    void Start() override;

private:
    base::Task<> OnStickTapped();
    base::Task<> OnEddie(Collider2D& other);
};

}  // namespace game
