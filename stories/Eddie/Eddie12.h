#pragma once
#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Betty falls from the sky; each pompom brought to Eddie moves the cheerleaders' pyramid by 100
// (red right, blue left, yellow up), and she must land on it.
class Eddie12 : public LevelBase {
public:
    AudioClip chearleading;
    AudioClip bugAppear;
    AudioClip yereInme;
    AudioClip dogsFight;
    Ref<Transform> bettyShadow;
    Ref<GameObject> betty;
    Ref<TriggerEmitter> eddie;
    Ref<TriggerEmitter> pyramid;
    Ref<GameObject> pyramid2;
    Ref<DraggableItem> ponponRed;
    Ref<DraggableItem> ponponBlue;
    Ref<DraggableItem> ponponYellow;

protected:
    void Start() override;

private:
    void PlaySound();
    base::Task<> OnEddie(Ref<GameObject> other);
    void OnPyramid(Collider2D& other);
};

}  // namespace game
