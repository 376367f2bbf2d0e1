#pragma once
// The coin balance (drawn as light bulbs), in the settings store under "coins" (50 at first
// start, never below 0). Every write saves the store and raises GameManager's data-changed
// event with "coins"; a gain flies a row of bulbs to the coin counter.
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
}

namespace game {

class CoinOfficer : public Behaviour {
public:
    Sprite bulbSprite;
    std::vector<Ref<Transform>> bulbPositions;
    int bulbPoolSize = 10;
    float poolCreatingFrequency = 0.05f;
    float bulbScale = 1.0f;
    float xPortion = 0.6f;
    float yPortion = 0.4f;
    float bulbMoveDuration = 0.6f;
    float bulbSpawnDuration = 1.0f;
    Ref<Transform> bulbPositionsContainer;
    Ref<GameObject> bulbPanel;
    Ref<GameObject> bulbPanelIcon;
    Ref<engine::Canvas> bulbCanvas;
    bool testButton = false;
    Vector3 bulbPanelNormalScale = Vector3::one();

    static constexpr int DEFAULT_COINS = 50;

    int coins() const;
    void SetCoins(int value);
    // The one way the game changes the balance: a gain flies the bulbs, a loss stops at 0.
    void CoinAdditionAndSubstraction(int coinAmount);

protected:
    void Start() override;

private:
    Routine CreatePool();
    Routine FlyBulbs();
    void Pulse();
};

}  // namespace game
