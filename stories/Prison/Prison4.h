/*
 * Holds the scene references and progress flags of a drag-and-drop level. BuildPrison4 adds the
 * component first and assigns the references right after, so they are empty until then.
 */
#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Cell block mates: the reader gets his book, the lifter his barbell with both weights.
class Prison4 : public LevelBase {
public:
    AudioClip breakAudio;
    Ref<ButtonExtended> bar1;
    Ref<GameObject> bar2;
    Ref<TriggerEmitter> book;
    // The scene leaves this object active and disables just its Image, so the picture appears by
    // enabling the Image.
    Ref<GameObject> bookSnapped;
    Ref<GameObject> blackM1;
    Ref<GameObject> blackM2;
    Ref<TriggerEmitter> horBar;
    Ref<GameObject> white2;
    Ref<TriggerEmitter> wheel1;
    Ref<TriggerEmitter> wheel2;
    // Weight pictures on the ends of the placed bar, white2; the _2 lists hold those on the loose
    // bar, horBar.
    std::vector<Ref<GameObject>> wheelSnapped1;
    std::vector<Ref<GameObject>> wheelSnapped2;
    std::vector<Ref<GameObject>> wheelSnapped1_2;
    std::vector<Ref<GameObject>> wheelSnapped2_2;
    Ref<GameObject> whiteM1;
    Ref<GameObject> whiteM2;
    Ref<GameObject> andyM1;
    Ref<GameObject> andyM2;
    bool wheel1IsTaken = false;
    bool wheel2IsTaken = false;

protected:
    void Start() override;

private:
    void BookTouched(Collider2D& other);
    void BarTouched(Collider2D& other);
    void WheelTouched(TriggerEmitter& wheel, Collider2D& other);
    void SideCheck();
    void WinCheck();
};

}  // namespace game
