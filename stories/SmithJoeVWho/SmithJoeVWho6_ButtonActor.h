#pragma once
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelActor;
class SmithJoeVWho6_DoorActor;

// A door button: pressed exactly as often as its number it turns green; pressed once more, or
// on the faulty one its number reached, it breaks and the level is lost.
class SmithJoeVWho6_ButtonActor : public InteractableObjectsActorAbstract {
public:
    int targetNumber = 1;
    int currentNumber = 0;
    Ref<Image> button;
    Color green{0.3f, 0.85f, 0.3f, 1.0f};
    Ref<Transform> fallTarget;
    Ref<GameObject> buttonComplete;
    Ref<GameObject> brokenButton;
    Ref<Text> text;
    bool buttonReady = true;
    Ref<SmithJoeVWho6_DoorActor> doorActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> buttonGreenSound;
    Ref<AudioSource> breakSound;
    bool broken = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The sticker is on: the button reads 2 and counts afresh.
    void GetFixed();

private:
    void CountThePress();
    void Break();
};

}  // namespace game
