#pragma once
#include <functional>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The guests are leaving the party: shut the door and tape it before Jack gets there; with nobody
// able to leave, a napkin gets them all cleaning up. Left open, everybody is gone.
class PromDates10 : public LevelBase {
public:
    Ref<Transform> doorTarget;
    Ref<GameObject> megan, jack, boy1, brown;
    Ref<GameObject> meganCleaning, jackCleaning, boy1Cleaning, brownCleaning;
    Ref<RectTransform> meganArmRotator;
    Ref<Transform> jackArmRotator, boy1ArmRotator, brownArmRotator;
    Ref<Image> reginaNormalFace, reginaHappyFace;
    Ref<ButtonExtended> doorButton;
    Ref<Image> openDoor, closedDoor;
    Ref<Image> band;
    Ref<TriggerEmitter> bandEmitter;
    Ref<TriggerEmitter> napkinEmitter1, napkinEmitter2, napkinEmitter3, napkinEmitter4;
    bool doorSealed = false;

protected:
    void Start() override;
    void Update() override {}

private:
    void Walk(const Ref<GameObject>& guest, float seconds, std::function<void()> arrived);
    void CloseDoor();
    void OnDoor(Collider2D& other);
    void OnGuest(Collider2D& other);
    void StopGuests();
    void AllLeft();
};

}  // namespace game
