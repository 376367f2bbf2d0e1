#pragma once
#include <map>
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

// The three-floor house with real bodies: Joe and the enemies walk the floor pieces by
// themselves and fall where the player has taken a piece away; Joe must reach Smith.
class SmithJoe36OLD : public LevelBase {
public:
    Ref<Rigidbody2D> joe;
    std::vector<Ref<Rigidbody2D>> enemies;
    float speed = 100.0f;
    std::map<Rigidbody2D*, int> floorTouches;
    std::vector<bool> isEnemyRight = {false, false, false};
    bool isJoeRight = true;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static bool Has(const Collision2D& collision, const char* part);
    // The floor pieces a walker leaves.
    void CountExit(Rigidbody2D* who, Collision2D& collision);
    void OnJoeEnter(Collision2D& collision);
};

// A floor piece the player taps away: it shrinks to nothing and stops carrying anyone.
class SmithJoe216Line : public Behaviour {
public:
    Ref<Collider2D> coll;

protected:
    void Start() override;

private:
    void OnPressed();
};

}  // namespace game
