#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/StaticState.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The fish and the shark: the shark goes for whoever holds the fish (Smith while nobody does);
// handed from Joe to Smith and back five times, the fish leaves the shark numb.
class SmithJoe13 : public LevelBase {
public:
    Ref<TriggerEmitter> fish;
    Ref<RectTransform> joe, smith;
    Ref<RectTransform> shark;
    Ref<GameObject> shark2;
    float sharkSpeed = 150.0f;
    float distReq = 100.0f;
    int state = -1;
    int count = 0;
    Ref<RectTransform> eddie;
    std::vector<Ref<GameObject>> face1, face2;
    AudioClip manLaughAudio, numbAudio;

    // The laugh at the level's first opening in a run of the game.
    static inline engine::RunStatic<bool> badPlayed{false};

protected:
    void Start() override;
    void Update() override;

private:
    void OnFishEnter(Collider2D& other);
    Ref<DraggableItem> drag_;
};

}  // namespace game
