#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// The egg on the partner story's card: while the end pop-up has been seen but not claimed it
// shakes and takes the card's taps, offering the pop-up again.
class ZovuzaRivozEggIconActor : public Behaviour {
public:
    Ref<Transform> ref1, ref2, ref3;
    Sequence rotateSequence;
    Ref<ButtonExtended> storyButton;
    Ref<GameObject> eggButton;
    Ref<GameObject> visualObject;
    bool eggFeatureIsEnabled = true;

    void DisplayTheEndPop(int goLevelScene);
    void ShouldBeDisplayed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Shake();
};

}  // namespace game
