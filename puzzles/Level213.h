#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ButtonExtended;

// Turn four players so that the ball goes from one to the next into the goal.
class Level213 : public Behaviour {
public:
    AudioClip playerTurnSound, ballMoveSound, goalSound;
    Ref<Button> btnGo;
    Ref<ButtonExtended> player1Button;
    std::vector<float> player1zAngles;
    std::vector<Ref<Transform>> player1Targets;
    int player1RightIndex = 0;
    Ref<ButtonExtended> player2Button;
    std::vector<float> player2zAngles;
    std::vector<Ref<Transform>> player2Targets;
    int player2RightIndex = 0;
    Ref<ButtonExtended> player3Button;
    std::vector<float> player3zAngles;
    std::vector<Ref<Transform>> player3Targets;
    int player3RightIndex = 0;
    Ref<ButtonExtended> player4Button;
    std::vector<float> player4zAngles;
    std::vector<Ref<Transform>> player4Targets;
    int player4RightIndex = 0;
    Ref<GameObject> ball;
    Vector3 ballStartPos;

    struct Player {
        ButtonExtended* button;
        const std::vector<float>* angles;
        const std::vector<Ref<Transform>>* targets;
        int rightIndex;
    };
    // The players in passing order.
    std::vector<Player> Players();
    // The first angle the player faces, or 0.
    static int ActiveIndex(const Player& p);

protected:
    void Start() override;

private:
    void Turn(const Player& p);
    void Go();
    void Fail();
    void Reset();
};

}  // namespace game
