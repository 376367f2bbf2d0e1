/*
 * Waits a second, then walks and waddles at once; the 2.5 s walk ends 3.5 s after Go, behind Joe's
 * 2.3 s.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho3_SmithActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho3_SmithActor::Go() { StartCoroutine(WalkOut()); }

Routine SmithJoeVWho3_SmithActor::WalkOut() {
    co_await WaitForSeconds{1.0f};
    agentbubba::MoveTo(transform(), targetPoint.get(), 2.5f);
    waddle = smithjoevwho::Waddle(transform());
}

}  // namespace game
