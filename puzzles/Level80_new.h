#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Take matchsticks away, by running a finger over them, until the figure the task asks for is
// left; the task, and with it the answer, differs in Spanish and Italian.
class Level80_new : public Behaviour {
public:
    std::vector<Ref<ButtonExtended>> sticks;  // fifteen
    AudioClip deleteSound;
    int count = 0;  // removed since the last reset

    // Removals allowed: 5 in Spanish and Italian, 6 otherwise.
    static int countMax();
    // Which sticks the answer keeps (1) and removes (0), in the current language.
    static const std::array<int, 15>& Answer();

    void Res();

protected:
    void Start() override;

private:
    void Dis();
    bool IsCompleted() const;
};

}  // namespace game
