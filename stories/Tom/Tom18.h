#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Whack-a-mole: plug the holes with stones until fewer than two are open; then the last mole
// scares the lion away and the meat can be given to Tom.
class Tom18 : public Behaviour {
public:
    AudioClip iceriAudio, disariAudio, scareAudio, kukreAudio;
    std::vector<Ref<TriggerEmitter>> stones;
    std::vector<Ref<GameObject>> holes;
    std::vector<Ref<ButtonExtended>> moles;  // one per hole, in the same order
    Ref<RectTransform> specialMole;
    Ref<GameObject> lion1, lion2;
    Ref<RectTransform> lion3;
    Ref<Image> tomFace;
    Sprite tomHappySprite;
    Ref<TriggerEmitter> meat;  // its drag helper is off at first

protected:
    void Start() override;

private:
    void OnStone(TriggerEmitter* stone, Collider2D& other);
    void OnMole(ButtonExtended* mole);
    void NextMole();
    void OnMeat(Collider2D& other);
    static constexpr float kMoleOut = 80.0f;  // a mole's height when it is out
    Ref<GameObject> currentHoleGO;
    int currentHole = 0;
    bool over = false;
};

}  // namespace game
