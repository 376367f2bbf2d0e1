/*
 * Starts the shared electrocution on Smith's three heads and keeps the sequence in his actor.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho5_SmithActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho5_SmithActor::Electrify() {
    electrifySequence = smithjoevwho::Electrify(head1.get(), head2.get(), head3.get());
}

}  // namespace game
