#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The baby's bath: the shower head on its place, then the cold tap; the hot one fills the room
// with steam.
class Family12 : public Behaviour {
public:
    AudioClip babySmileAudio;
    AudioClip waterAudio;
    AudioClip muslukAudio;
    AudioClip cryAudio;
    Ref<TriggerEmitter> showerHead;
    Ref<GameObject> showerWall;
    Ref<GameObject> showerLong;
    Ref<GameObject> water;
    Ref<ButtonExtended> buttonWrong;
    Ref<ButtonExtended> buttonRight;
    std::vector<Ref<Image>> extraClouds;
    Ref<Image> heatSign;
    std::vector<Ref<GameObject>> sad;
    std::vector<Ref<GameObject>> happy;
    bool resetted = false;

    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;

private:
    void OnShowerHead(Collider2D& other);
    void OnWrong();
    void OnRight();
    // The tap turned: both taps are done with and the water runs.
    void TapTaken();
};

}  // namespace game
