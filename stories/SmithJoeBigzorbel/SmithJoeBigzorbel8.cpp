/*
 * Joins two independent placements, Joe in the bubble and the glasses on the zombie, into one win.
 * Swipes grow the bubble until its seat can be reached. Each placement records itself in the
 * scene, waits a second and then looks for the other's mark, so the later one wins whichever it
 * is.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel8.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel8::Start() {
    if (bubbleSmith && !bubbleSmith->swipeOptions.empty())
        bubbleSmith->swipeOptions[0].onSwiped.AddListener(this, &SmithJoeBigzorbel8::OnSwiped);
    if (zorbel)
        zorbel->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnZorbel(other), "SmithJoeBigzorbel8 Joe"); });
    if (zombi)
        zombi->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnZombie(other), "SmithJoeBigzorbel8 glasses"); });
    for (DraggableItem* item : {joe.get(), glasses.get()})
        if (item) item->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

void SmithJoeBigzorbel8::OnSwiped() {
    // Stops at the third stage; index + 1 below would otherwise run past the items.
    if (index >= 2) return;
    ExtensionMethods::ReplaceWith(items[index].get(), items[index + 1].get());
    ++index;
    ExtensionMethods::Play(birlesme, false);
    // The index has already moved on, so it is the new stage that hops, landing where it started.
    Transform* stage = items[index]->transform();
    Tweens::Jump(stage, stage->position(), 10.0f, 1, 0.5f);
}

// The contact's name is read before the first wait: the collider is not kept across it.
base::Task<> SmithJoeBigzorbel8::OnZorbel(Collider2D& other) {
    if (other.name() != "joe") co_return;
    // Also the mark that OnZombie reads after its wait.
    joe->SetEnabled(false);
    zorbel->gameObject()->SetActive(false);
    joe->transform()->SetPosition(zorbel->transform()->position());
    ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
    AudioManager::PlaySnap();
    co_await base::Delay(1000, lifeToken());
    // Without the glasses the step simply ends, and OnZombie wins later.
    if (level::Shown(glassesZombi)) WinOnce();
}

base::Task<> SmithJoeBigzorbel8::OnZombie(Collider2D& other) {
    if (other.name() != "glasses") co_return;
    ExtensionMethods::ReplaceWith(glasses->gameObject(), glassesZombi.get());
    ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
    ExtensionMethods::Play(kostebekIceri, false);
    co_await base::Delay(1000, lifeToken());
    if (!joe->enabled()) WinOnce();
}

void SmithJoeBigzorbel8::WinOnce() {
    // With both placements inside one second, both steps get here; the second must not win again.
    if (over) return;
    over = true;
    zombi->gameObject()->SetActive(false);
    Win(transform(), 1.5f);
}

}  // namespace game
