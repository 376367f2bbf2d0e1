/*
 * Reads both arms' current angles first, because the endless swing built next takes them as
 * arguments along with each arm's reference and frequency.
 */
#include "stories/AlienInvasion/AlienInvasion8_AlienActor.h"

#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion8_AlienActor::Start() {
    if (armRight) armRightStartEuler = armRight->eulerAngles();
    if (armLeft) armLeftStartEuler = armLeft->eulerAngles();
    armSequence = alien::SwingForever({{armRight, armRightRef, armRightStartEuler, arm1Frequency},
                                       {armLeft, armLeftRef, armLeftStartEuler, arm2Frequency}});
}

}  // namespace game
