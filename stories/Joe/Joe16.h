#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonTrigger;

// Aliens pop up among cats: hit every alien, and the one hidden behind the box once the box has
// been broken; hitting a cat loses the level.
class Joe16 : public Behaviour {
public:
    std::vector<Ref<ButtonTrigger>> aliens, cats;
    Ref<ButtonTrigger> alien2;  // behind the box
    Ref<ButtonTrigger> box;
    Ref<Transform> weapon;
    float alienMaxHeight = 250.0f;
    float catMaxHeight = 150.0f;
    std::vector<Vector3> startPosesAlien, startPosesCat;  // world positions at start
    int counter = 0;
    int boxHitCount = 0;
    AudioClip alienHitSound, boxBounceAudio, boxHitAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;

private:
    // The tween id of the aliens' and cats' pop-ups.
    static constexpr const char* kPopUps = "asd";

    void Initialise();
    void PopUp(RectTransform* element, float height);
    void OnAlien(size_t i);
    void OnAlien2();
    void OnCat(size_t i);
    void OnBox();
    void CountHit();
    void MoveWeapon(const Transform& to);
};

}  // namespace game
