#pragma once
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Falling things sorted into bowls: three alike in every bowl.
class Level247 : public Behaviour {
public:
    static constexpr int kPerBowl = 3;

    std::vector<std::set<GameObject*>> bowlContents;  // per bowl
    std::vector<Ref<TriggerEmitter>> bowls;
    Coroutine lastCheckWinCoroutine;

    bool CheckWin();

protected:
    void Start() override;

private:
    void ScheduleCheck();
};

}  // namespace game
