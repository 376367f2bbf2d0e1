#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// The cell block's break-out: two guards patrol the hall. The prisoner of the third cell runs
// as bait and leads a guard into his own cell; the other two must reach the exit unseen.
class Prison15 : public LevelBase {
public:
    AudioClip bigDoorCloseAudio;
    AudioClip bigDoorAudio;
    AudioClip moveAudio;
    AudioClip doorOpenAudio;
    std::vector<Ref<ButtonExtended>> jailDoors;
    std::vector<Sprite> jailDoorSprites;
    std::vector<Ref<RectTransform>> guys;
    Ref<Image> door;
    std::vector<Sprite> doorSprites;
    Ref<RectTransform> guyTarget;
    Ref<RectTransform> copTarget;
    float detectDistance = 200.0f;
    std::vector<Ref<RectTransform>> cops;
    std::vector<Ref<Transform>> copDisclaimer;
    std::vector<Ref<RectTransform>> poses;
    float copSpeed = 200.0f;
    std::vector<bool> isRunning;
    int copInJail = -1;

protected:
    void Start() override;
    void Update() override;

private:
    Sequence Patrol(int cop, const int (&route)[4]);
    void OpenCell(int k);
    void AtExit(int k);
    void Seen(int cop, int guy);
    // Every closed cell door takes presses again, but the one with a guard locked in it.
    void ReopenDoors();
    Image* DoorImage(int k) const;

    Vector2 guyPos;
    Sequence s1;
    Sequence s2;
    Coroutine c;
};

}  // namespace game
