/*
 * Runs the last fight as a chain of events. Sword hits on the pipes go to Cut, and the second cut
 * starts BigzorbelMove, which frees Bigzorbel, shows the pinchable head and sends him towards
 * Smith. From then on two outcomes compete: OnBigzorbel calls Res if he touches Smith, while
 * Update watches the head's scale and starts Finale, which ends in Win. The head's active state is
 * the switch that tells Update the chase is on.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel30.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel30::Start() {
    ExtensionMethods::Play(elektrik, false);
    joeSword->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    pipe1->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Cut(other, *pipe1, pipe1broken.get(), pipe2broken); });
    pipe2->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Cut(other, *pipe2, pipe2broken.get(), pipe1broken); });
    bigzorbel->OnTriggerEnter2d.AddListener(
        [this](Collider2D& other) { base::Forget(OnBigzorbel(other), "SmithJoeBigzorbel30 Smith"); });
}

// Serves both pipes, each passing the other's broken picture as otherBroken. The pipes can be cut
// in either order: if pipe 1 goes first, pipe2broken is still hidden and nothing more happens; the
// cut of pipe 2 then finds pipe1broken showing and lets Bigzorbel out.
void SmithJoeBigzorbel30::Cut(Collider2D& other, TriggerEmitter& pipe, GameObject* broken, const Ref<GameObject>& otherBroken) {
    if (other.name() != "joeSword") return;
    ExtensionMethods::ReplaceWith(pipe.gameObject(), broken);
    ExtensionMethods::Play(sword, false);
    if (otherBroken->activeSelf()) base::Forget(BigzorbelMove(), "SmithJoeBigzorbel30 out");
}

base::Task<> SmithJoeBigzorbel30::BigzorbelMove() {
    magic->SetActive(false);
    fanusFront->SetActive(false);
    Transform* big = bigzorbel->transform();
    Tweens::Jump(big, bbPos->transform()->position(), 100.0f, 1, 0.5f);
    ExtensionMethods::Play(ziplama, false);
    ExtensionMethods::ReplaceWith(smithFaces[0].get(), smithFaces[1].get());
    ExtensionMethods::ReplaceWith(joeFaces[0].get(), joeFaces[1].get());
    // As long as the jump, so the walk starts from where he lands and the two tweens don't pull at
    // him together.
    co_await base::Delay(500, lifeToken());
    biggerHead->gameObject()->SetActive(true);
    // The slow, even walk is the time the player has to pinch the head.
    Tweens::Move(big, smith->transform()->position(), 10.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(evilLaugh, false);
}

base::Task<> SmithJoeBigzorbel30::OnBigzorbel(Collider2D& other) {
    // Other objects, such as the sword, can set off this trigger too; only Smith counts.
    if (other.name() != "smith") co_return;
    // The reference to other is used only before the wait, so nothing depends on it once the
    // coroutine resumes.
    Tweens::Rotate(other.transform(), {0.0f, 0.0f, -80.0f}, 1.0f).SetEase(Ease::InSine);
    ExtensionMethods::Play(dogFight, 1.0f);
    co_await base::Delay(500, lifeToken());
    Res(0.0f);
}

void SmithJoeBigzorbel30::Update() {
    GameObject* head = biggerHead->gameObject();
    if (!head->activeSelf()) return;
    const float grown = head->transform()->localScale().y;
    // The larger limit is tested first. A scale of 1.2 plays the growing sound once, and 1.45
    // starts the finale; a jump from 1.0 to 1.45 within one frame skips the sound.
    if (grown > 1.4f) {
        base::Forget(Finale(), "SmithJoeBigzorbel30 finale");
    } else if (!peynirPlayed && grown > 1.05f) {
        peynirPlayed = true;
        ExtensionMethods::Play(peynirFall, false);
    }
}

base::Task<> SmithJoeBigzorbel30::Finale() {
    // Hiding the pinched head first keeps the next frames from starting this again.
    ExtensionMethods::ReplaceWith(biggerHead->gameObject(), biggestHead.get());
    Transform* big = bigzorbel->transform();
    // Stops the walk, or he would go on towards Smith during the waits below.
    Tweens::Kill(big);
    co_await base::Delay(500, lifeToken());
    Tweens::LocalRotate(biggestHead->transform(), {0.0f, 0.0f, 15.0f}, 1.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(evilOhNo, false);
    co_await base::Delay(800, lifeToken());
    Tweens::Rotate(big, {0.0f, 0.0f, -80.0f}, 1.0f).SetEase(Ease::InSine);
    ExtensionMethods::Play(yereDusme, false);
    // Face 1 is the one showing here, because BigzorbelMove swaps it in before it shows the head
    // that leads to this finale.
    ExtensionMethods::ReplaceWith(smithFaces[1].get(), smithFaces[2].get());
    ExtensionMethods::ReplaceWith(joeFaces[1].get(), joeFaces[2].get());
    co_await base::Delay(700, lifeToken());
    ExtensionMethods::Play(dogFight, 0.3f);
    Win(transform(), 1.5f);
    level::LogEvent("c_complete_story_bigzorbel");
}

}  // namespace game
