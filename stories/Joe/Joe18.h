#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The crosshair, two wolves, the zombie and the caged dog: shoot both wolves as they cross the
// crosshair's path, and shoot the cage's lock so the dog gets the zombie, before any of them
// reaches Joe.
class Joe18 : public Behaviour {
public:
    Ref<RectTransform> target;  // the crosshair; its TriggerEmitter knows what it covers
    float targetMaxY = 530.0f;
    float targetSpeed = 1.0f;  // seconds of one sweep
    Ref<Button> shootBtn;
    Ref<RectTransform> arrow;
    Ref<Transform> arrowParent;
    Vector2 arrowPos;
    Ref<RectTransform> wolf1, wolf2;
    float wolfSpeed = 200.0f;
    Ref<RectTransform> zombie, zombieDead;
    float zombieSpeed = 100.0f;
    Ref<GameObject> cageClosed, cageOpen;
    Ref<RectTransform> dog;
    Ref<RectTransform> joe;
    std::vector<Ref<RectTransform>> items;
    AudioClip arrowReleaseAudio, wolfAudio, skelAudio, lockAudio, dogAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    enum class Shot { None, Wolf1, Wolf2, Zombie, Cage };

    void OnShoot();
    void Arrived(Shot shot);
    void DogArrived();
    bool Touching(const GameObject* go) const;
    void CheckWin();
};

}  // namespace game
