#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ButtonExtended;

// Aim both launchers at the middle row so that their shots meet.
class Level207 : public Behaviour {
public:
    AudioClip fireSound, expSound;
    Ref<GameObject> fx;
    Ref<Transform> midPoint;
    Prefab topPrefab;
    Ref<Button> btn;
    std::vector<Ref<Transform>> paras, mids, bots;  // left and right marker of each row
    std::vector<std::vector<Ref<Transform>>> stuff;
    std::array<int, 2> curAngles{0, 2};
    std::array<float, 2> realAngles{0.0f, 0.0f};
    std::vector<Ref<ButtonExtended>> tops;  // left, right; the first child is the muzzle

protected:
    void Start() override;

private:
    Transform* Aim(int k) const;
    void Turn(int k);
    void Fire();
};

}  // namespace game
