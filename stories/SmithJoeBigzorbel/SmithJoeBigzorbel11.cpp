/*
 * Runs a level in which two characters must each be handed a flower before the button behind them
 * can be reached. Start hooks both triggers to one coroutine, OnFlower, giving it the taker's
 * faces and the other person's. Those face pictures double as the shared state: a run looks at the
 * other person's second face to decide whether the couple leaves. OnButton then opens the door,
 * sends Joe through and calls Win.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel11.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel11::Start() {
    if (man)
        man->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            base::Forget(OnFlower(man.get(), &manFaces, &secretaryFaces, other), "SmithJoeBigzorbel11 man");
        });
    if (secretary)
        secretary->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            base::Forget(OnFlower(secretary.get(), &secretaryFaces, &manFaces, other), "SmithJoeBigzorbel11 secretary");
        });
    if (button) button->onPress.AddListener(this, &SmithJoeBigzorbel11::OnButton);
    for (DraggableItem* flower : {flower1.get(), flower2.get()})
        if (flower) flower->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(igneBatma, false); });
}

// The contact is read before the first wait only; the fields outlive the waits with the level.
base::Task<> SmithJoeBigzorbel11::OnFlower(TriggerEmitter* taker, std::vector<Ref<GameObject>>* takerFaces,
                                           std::vector<Ref<GameObject>>* otherFaces, Collider2D& other) {
    if (other.name().find("flower") == std::string::npos) co_return;
    // One flower per person: with this trigger off, the second flower has to go to the other one.
    taker->SetEnabled(false);
    Transform* flower = other.gameObject()->transform();
    if (auto* drag = other.gameObject()->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    flower->SetPosition(taker->transform()->position());
    // Parented so that the flower travels along when its taker walks off.
    flower->SetParent(taker->transform());
    ExtensionMethods::ReplaceWith((*takerFaces)[0].get(), (*takerFaces)[1].get());
    AudioManager::PlaySnap();
    co_await base::Delay(1000, lifeToken());
    // If the man is served first and the secretary some seconds later, his run ends here because
    // her second face is not shown yet; hers finds his shown and moves both.
    if (!level::Shown((*otherFaces)[1])) co_return;
    Transform* her = secretary->transform();
    Transform* him = man->transform();
    Tweens::Move(her, refPos->transform()->position(), 1.0f);
    Tweens::Move(him, refPos->transform()->position(), 1.0f);
    co_await base::Delay(1000, lifeToken());
    // The wait above equals the first leg's 1.0 second, so this leg starts from refPos.
    Tweens::Move(her, refPos2->transform()->position(), 1.0f);
    ExtensionMethods::Play(giggle, false);
    Tweens::Move(him, refPos2->transform()->position(), 1.0f);
}

void SmithJoeBigzorbel11::OnButton() {
    ExtensionMethods::Play(yesileDonme, false);
    ExtensionMethods::ReplaceWith(doors[0].get(), doors[1].get());
    ExtensionMethods::Play(kapiAcilma, 0.3f);
    ExtensionMethods::ReplaceWith(joeFaces[0].get(), joeFaces[1].get());
    Tweens::Move(joe->transform(), refPosJoe->transform()->position(), 1.0f).OnComplete([this] { joe->SetActive(false); });
    Win(transform(), 1.5f);
}

}  // namespace game
