/*
 * The finger moves the rock through SlideProcess, while Update looks for a hit and brings the rock
 * home once it has been left alone. The two share the nextSnapBack deadline. The ship and the rock
 * read each other's flags: hitTheShip denies the rescue, and reachedSuccessfuly ends both the hit
 * test and the return.
 */
#include "stories/BubbaNeedsFriends/NF7RockActor.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF7ShipActor.h"

namespace game {

void NF7RockActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    startYPos = startPos.y;
    nextSnapBack = Time::time() + snapBackDelay;
}

void NF7RockActor::SlideProcess(Vector2 slideVector) {
    Vector3 p = transform()->position();
    const float bottom = rockBottomPoint ? rockBottomPoint->position().y : startYPos;
    // A slide of y = 10 with coefficient 1 lowers the rock by 10, within the limits. With no
    // bottom point both limits are startYPos.
    p.y = nf::ClampSlide(p.y - slideVector.y * slideCoefficient, startYPos, bottom);
    transform()->SetPosition(p);
    // Each slide renews the delay: at 0.5 s, a slide at time 10 holds off the return until 10.5.
    nextSnapBack = Time::time() + snapBackDelay;
}

// A ship that has come through is out of the rock's reach: only an overlap on its way sinks it.
void NF7RockActor::Update() {
    const bool rescued = shipActor && shipActor->reachedSuccessfuly;
    if (!hitTheShip && !rescued && AreRectsOverlapping(uiElement1.get(), uiElement2.get())) {
        Debug::Log("UI elements are colliding!");
        // Set before the crash is handled, so a lasting overlap counts once.
        hitTheShip = true;
        ShipCrashed();
    }
    // Past the deadline this runs every frame, as each call makes only one step of the way.
    if (nextSnapBack < Time::time() && !rescued) SnapToStartPos();
}

void NF7RockActor::ShipCrashed() {
    if (shipActor) shipActor->ShipSinks();
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(2.0f);
}

void NF7RockActor::SnapToStartPos() {
    // SmoothDamp keeps its speed in velocity between frames, so that must stay a field; infinity
    // means no speed limit.
    transform()->SetPosition(Vector3::SmoothDamp(transform()->position(), startPos, velocity, smoothTime,
                                                 std::numeric_limits<float>::infinity(), Time::deltaTime()));
}

}  // namespace game
