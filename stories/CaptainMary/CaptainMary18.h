#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Ready for the dive: a helmet or a hat for her head, flippers or boots for her feet, then a tap
// on the captain and she jumps; the jump itself shows whether she chose well.
class CaptainMary18 : public LevelBase {
public:
    AudioClip disappearAudio;
    AudioClip falAudio;
    Ref<ButtonExtended> mary;
    Ref<Animator> anim;
    Ref<TriggerEmitter> corr1, corr2;
    Ref<TriggerEmitter> wrong3, wrong4;
    Ref<Image> corr1Snapped, corr2Snapped, wrong3Snapped, wrong4Snapped;
    std::vector<Ref<DraggableItem>> items;

    // Called by the outcome animations.
    void WinGame();
    void ResetGame();
    void PlayDisappearAudio();
    void PlayFallAudio();

protected:
    void Start() override;

private:
    void Wire(const Ref<TriggerEmitter>& piece, const Ref<Image>& snapped, const Ref<Image>& rivalSnapped);
    void OnMary();
    void StopOwnSound();
};

}  // namespace game
