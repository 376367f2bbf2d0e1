#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class SwipeableItem;
class TriggerEmitter;

// A six-armed monster: an arm swiped off grows back a second later unless antidote lies on its
// stump; all six off with every stump covered beats it.
class Betty3 : public Behaviour {
public:
    bool over = false;
    AudioClip bubbleAudio;
    AudioClip armRipOffAudio;
    AudioClip dieAudio;
    std::vector<Ref<GameObject>> stars;
    std::vector<Ref<Transform>> armImages;
    Ref<RectTransform> mobRT;
    Ref<Image> mob;
    Ref<Image> body;
    Sprite scaredSprite;
    Ref<RectTransform> betty;
    Ref<Transform> mouth;
    Prefab bubblePrefab;
    std::vector<Ref<SwipeableItem>> arms;
    std::vector<Ref<TriggerEmitter>> armTriggers;
    float dist = 150.0f;
    float dur = 1.0f;
    Vector2 bubbleRate{1.0f, 2.0f};
    float bubbleSpeed = 200.0f;

protected:
    void Start() override;

private:
    Routine Bubbling();
    Routine Bubbles();
    bool AllCovered() const;
    void OnSwipe(int i);
    void CheckRegrowth(int i);
    void OnStumpExit(int i, Collider2D& other);
    void Regrow(int i);
    void WinAnimation();

    std::vector<Vector2> startPos;
    std::vector<int> touches;
    std::vector<bool> isWaitingToSpawn;
    int count = 0;
};

}  // namespace game
