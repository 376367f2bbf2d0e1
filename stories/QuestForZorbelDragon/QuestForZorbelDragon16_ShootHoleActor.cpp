/*
 * Turns a vertical slide into movement along a slanted line between two end points. Start measures
 * the line's height and width, each slide event uses their ratio to step sideways in proportion,
 * and Update ends the drag sound once touch and mouse are released.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_ShootHoleActor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon16_ShootHoleActor::ReferencesSet() const {
    return agentbubba::AllSet(mostTopRef, mostBottomRef, holeMoveSound);
}

void QuestForZorbelDragon16_ShootHoleActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (!mostTopRef || !mostBottomRef) return;
    yRange = std::fabs(mostTopRef->position().y - mostBottomRef->position().y);
    xRange = std::fabs(mostTopRef->position().x - mostBottomRef->position().x);
}

void QuestForZorbelDragon16_ShootHoleActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    // A zero yRange also covers a slide arriving before Start has measured the ends, and keeps the
    // division below valid.
    if (!mostTopRef || !mostBottomRef || yRange <= 0.0f) return;
    // The flag starts the sound once per drag, not on each slide event.
    if (!moving) {
        moving = true;
        LevelActor::CheckIfSoundOnAndPlay(holeMoveSound.get());
    }
    // With a range of 200 by 100 and a slide of 20 at coefficient 1, dy is 20, yRatio 0.1 and dx
    // 10.
    const float dy = slideVector.y * slideCoefficient;
    yRatio = dy / yRange;
    const float dx = yRatio * xRange;
    yChangeNormalized = dy;
    xChangeNormalized = dx;
    const Vector3 p = transform()->position();
    const Vector3 top = mostTopRef->position(), bottom = mostBottomRef->position();
    // The lower bound wins when the two ends cross.
    const float x = std::max(std::min(p.x - dx, top.x), bottom.x);
    const float y = std::max(std::min(p.y - dy, top.y), bottom.y);
    Tweens::Move(transform(), {x, y, 0.0f}, 0.2f);
}

void QuestForZorbelDragon16_ShootHoleActor::Update() {
    if (moving && Input::touchCount() == 0 && !Input::GetMouseButton(0)) {
        moving = false;
        if (holeMoveSound) holeMoveSound->Stop();
    }
}

}  // namespace game
