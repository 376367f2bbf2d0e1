#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class Joe21;

// A fireball that flies on its own: into Joe it is gone; into the air vent it comes out at
// target1 and flies on to target2 (the monster). Whoever places it calls Init before its first
// frame.
class Joe21_Fireball : public Behaviour {
public:
    float speed = 75.0f;
    std::function<void()> onHitPlayer;
    std::function<void()> onHitMonster;
    Ref<Transform> target1, target2;
    Vector2 moveDir;
    bool isFlying = true;
    Ref<RectTransform> rt;
    Ref<Joe21> joe21;

    Joe21_Fireball* Init(Vector2 moveDir, Transform* target1, Transform* target2, std::function<void()> onHitPlayer,
                         std::function<void()> onHitMonster, Joe21* joe21);

protected:
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void Finish(const std::function<void()>& callback);
    bool done_ = false;
};

}  // namespace game
