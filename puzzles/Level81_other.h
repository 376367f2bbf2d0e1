#pragma once
#include <map>
#include <string>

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
class TriggerEmitter;

// Slide the matchbox open, strike the match and burst the balloon with it.
class Level81_other : public Behaviour {
public:
    AudioClip fareSound, kibritCakmaSound, kutuAcmaSound, topPatlamaSound;
    Ref<TriggerEmitter> kibrit;  // the match, hidden at first
    Sprite kibritBurning;
    Ref<ButtonExtended> kibirtKutusu;  // the closed box
    Ref<Image> bg;
    Sprite kibritKutusuOpen;
    bool kibirtKutusuHolding = false;
    Vector2 kibritKutusuStartVec;
    bool over = false;  // the box is open
    bool isKibritBurning = false;

    // The mouse falling, from the balloon's animation.
    void PlayFareDusme();
    // The pull on the box so far, in screen fractions.
    Vector2 kiritKutusuVec() const;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayOneShotSound(const AudioClip& clip);
    void Touched(Collider2D& other);
    std::map<std::string, Ref<AudioSource>> sounds_;
};

}  // namespace game
