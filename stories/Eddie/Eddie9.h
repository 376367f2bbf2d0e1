#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The honey drop calls the bee, the bee stings the cow wild; Emily has to be by the cow already,
// for the wild cow to run into her within two seconds.
class Eddie9 : public LevelBase {
public:
    AudioClip ariUcma;
    AudioClip blink;
    AudioClip pickup;
    AudioClip yerlesme;
    AudioClip dogsFight;
    Ref<TriggerEmitter> cow;
    Ref<TriggerEmitter> cow2;
    std::vector<Ref<GameObject>> emilies;
    Ref<DraggableItem> drop;
    Ref<GameObject> bee;

protected:
    void Start() override;

private:
    base::Task<> OnCow(Collider2D& other);
    void OnWildCow(Collider2D& other);
};

}  // namespace game
