/*
 * Starts the shared electrocution on Joe's three heads and keeps its sequence in the actor.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho5_JoeActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho5_JoeActor::Electrify() {
    electrifySequence = smithjoevwho::Electrify(head1.get(), head2.get(), head3.get());
}

}  // namespace game
