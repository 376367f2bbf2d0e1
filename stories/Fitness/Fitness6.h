#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;

// A yoga evening: the scented candle wants lighting, and the lighter lies in the drawer.
// The level's own object is the wick; its first child is the flame.
class Fitness6 : public LevelBase {
public:
    AudioClip openDrawerAudio;
    AudioClip openTVAudio;
    Ref<ButtonExtended> drawer1;
    Ref<GameObject> drawer2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<ButtonExtended> tv;

protected:
    void Start() override;

private:
    void OnWick(Collider2D& other);
};

}  // namespace game
