#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class RotateableItem;
class TriggerEmitter;

// The study: turning the candlestick over opens the bookcase, behind it the safe opens, and the
// ID card from the safe held to the scanner's screen wins.
class Agent13 : public LevelBase {
public:
    AudioClip idVermeAudio;
    AudioClip kasaOpenAudio;
    AudioClip slideAudio;
    Ref<RotateableItem> samdan;
    Ref<ButtonExtended> safeClosed;
    Ref<GameObject> safeOpen;
    Ref<TriggerEmitter> id;
    Ref<RectTransform> books;
    Ref<RectTransform> booksTarget;
    Ref<GameObject> screen;

    // The candlestick's angle from which it snaps over.
    static constexpr float kSnapAngle = 85.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OpenSafe();
    void Shown(Collider2D& other);
};

}  // namespace game
