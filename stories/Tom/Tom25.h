#pragma once
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The gorilla made strong for the fight: both arms pumped to full size and the closed turtle on
// its head as a helmet. A weaker gorilla loses, the cross shows and the level resets itself.
class Tom25 : public Behaviour {
public:
    AudioClip gorillaWinAudio, turtleAudio, fightAudio, fallAudio;
    Ref<ButtonExtended> turtleOpen;
    Ref<TriggerEmitter> turtleClosed;  // hidden at first
    Ref<ButtonExtended> armBtn;
    Ref<Transform> armTop, armBot;
    std::vector<Ref<GameObject>> helmets;  // hidden at first; the first one is tested
    Ref<Button> buttonFight;
    std::vector<Ref<GameObject>> lions;
    Ref<Transform> fightPoint;
    Ref<GameObject> gorilla;
    Ref<GameObject> lionsLost, gorillaLost;
    Ref<Transform> gorillaMouth;
    Ref<Image> tomFace;
    Sprite tomHappySprite;
    float armTopMaxScale = 1.15f;
    float armBotMaxScale = 1.25f;

protected:
    void Start() override;
    void Update() override;

private:
    // One frame of pumping: a second in all takes the arm from its start to its full size.
    static void Pump(Transform* arm, float start, float max);
    bool IsStrong() const;
    void OnFight();
    void Res();
    float armTopStartScale = 1.0f, armBotStartScale = 1.0f;
    Ref<AudioSource> AS;
    std::vector<std::pair<Ref<RectTransform>, Vector2>> startPos;  // the closed turtle's start
};

}  // namespace game
