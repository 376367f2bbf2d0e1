#include "stories/Agent/AgentKit.h"

#include "engine/core/GameObject.h"
#include "game/core/Level.h"

namespace game::agent {

void TimeLamps::LateUpdate() {
    if (!timeLeft) return;
    const float left = timeLeft();
    for (size_t i = 0; i < lamps.size() && i < marks.size(); ++i)
        if (left <= marks[i] && !level::Shown(lamps[i])) level::Show(lamps[i], true);
}

}  // namespace game::agent
