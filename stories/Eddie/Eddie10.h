#pragma once
#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The umbrella opens on a tap once it has been held for a second; open, it carries Betty up.
class Eddie10 : public LevelBase {
public:
    AudioClip giggle;
    AudioClip pickup;
    AudioClip cloudsAppear;
    AudioClip yerlesme;
    AudioClip appearUzun;
    Ref<DraggableItem> umbrella;
    Ref<GameObject> umbrella2;
    Ref<TriggerEmitter> betty;
    Ref<GameObject> betty2;

protected:
    void Start() override;

private:
    base::Task<> OnPickUp();
    void OnTap();
    void OnBetty(Collider2D& other);
};

}  // namespace game
