#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Smith runs at Eddie. The magnet, tapped before the hammer is pulled from the rock, draws the
// hammer; it must meet Smith on its way.
class Eddie17 : public LevelBase {
public:
    Ref<AudioSource> smithKosma;
    Ref<AudioSource> hammerDonme;
    AudioClip appear;
    AudioClip metaleCarpma;
    AudioClip sopaylaVurma;
    AudioClip dogsFight;
    Ref<ButtonExtended> magnet;  // its object also carries the magnet's drag helper
    Ref<TriggerEmitter> smith;
    Ref<GameObject> eddie;
    Ref<TriggerEmitter> rock;

    bool magnetReady = false;
    bool firstTime = true;

protected:
    void Start() override;

private:
    void OnMagnet();
    void OnRockExit(Collider2D& other);
    void OnSmith(Collider2D& other);
};

}  // namespace game
