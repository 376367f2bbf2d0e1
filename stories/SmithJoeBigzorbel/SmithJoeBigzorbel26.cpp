/*
 * Wakes three robots on a press of the remote and sends them at the arachno when the remote
 * touches it. OnRemote clears the way for OnArachno by making the remote draggable, and over lets
 * just the first contact through.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel26.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel26::Start() {
    ExtensionMethods::Play(robotIntro, false);
    remote->onPress.AddListener(this, &SmithJoeBigzorbel26::OnRemote);
    arachno->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnArachno(other), "SmithJoeBigzorbel26 attack"); });
}

void SmithJoeBigzorbel26::Robots(int from) {
    // From 0 the robots go from off to awake, from 1 from awake to attacking, so each list needs
    // from + 2 looks.
    for (auto* robot : {&robot1, &robot2, &robot3}) ExtensionMethods::ReplaceWith((*robot)[from].get(), (*robot)[from + 1].get());
}

void SmithJoeBigzorbel26::OnRemote() {
    Robots(0);
    remoteDI->SetEnabled(true);
    ExtensionMethods::Play(robotIntro, false);
    remote->SetEnabled(false);  // one press
}

base::Task<> SmithJoeBigzorbel26::OnArachno(Collider2D& other) {
    if (over || other.name() != "remote") co_return;
    over = true;
    other.gameObject()->SetActive(false);
    Robots(1);
    ExtensionMethods::Play(robotMove, false);
    co_await base::Delay(500, lifeToken());
    ExtensionMethods::ReplaceWith(arachno->gameObject(), arachno1.get());
    Win(transform(), 1.5f);
}

}  // namespace game
