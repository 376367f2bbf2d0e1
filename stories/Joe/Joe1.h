/*
 * Declares the level whose public fields the scene builder fills in before play, and whose private
 * handlers react to the swipe and the triggers.
 */
#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class SwipeableItem;
class TriggerEmitter;

// Dressing Joe: open the curtain to wake him, then jacket, hat and crossbow, in that order.
class Joe1 : public LevelBase {
public:
    Ref<SwipeableItem> window;
    AudioClip curtainAudio;
    Ref<GameObject> sleepFX;
    Ref<Image> bed;
    Sprite bedEmptySprite;
    std::vector<Ref<GameObject>> joe;
    Ref<TriggerEmitter> jacket;
    Ref<GameObject> jacketFront;
    Ref<GameObject> joeJacket;
    Ref<TriggerEmitter> hat;
    Ref<GameObject> joeHat;
    Ref<TriggerEmitter> crossbow;
    Ref<Image> joeBody;
    Sprite joeWithCrossbow;
    Ref<GameObject> arrow;
    // How far the dressing has come: 0 at the start, 1 with the jacket on, 2 with the hat on. The
    // crossbow asks for 2 and does not raise it.
    int count = 0;

protected:
    void Start() override;

private:
    void OnWindowSwiped();
    void OnJacketDragStarted();
    void OnJacket(Collider2D& other);
    void OnHat(Collider2D& other);
    void OnCrossbow(Collider2D& other);
};

}  // namespace game
