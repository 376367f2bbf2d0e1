#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// On the stove's dial: held and turned back towards straight up, it puts the fire out.
class Level90_Akrep : public Behaviour {
public:
    Ref<Transform> corrParent;
    Ref<GameObject> yanik;  // the burn
    Ref<Image> tava, girl;
    Sprite tavaNice, girlSmile;
    AudioClip tamSes, gulSes;

    Ref<AudioSource> _as;
    Ref<ButtonExtended> btn;
    Vector2 dragStartPos;  // the dial's pivot on the screen
    bool dragging = false, over = false;

    // The signed angle from the screen's up to the pivot-to-pointer line (0 at the pivot).
    static float AngleTo(Vector2 pivot, Vector2 pointer);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
