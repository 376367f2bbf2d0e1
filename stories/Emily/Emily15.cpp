/*
 * Counts two stages in turn: three ropes pressed enable dragging of the field, and nine patches
 * touched by the tractor win the level. The tractor's emitter reports both the field, which starts
 * and stops the engine sound, and the patches, which are known by their Enemy tag.
 */
#include "stories/Emily/Emily15.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily15::Start() {
    engine_ = gameObject()->GetComponent<AudioSource>();
    // Each rope listens for one press only, so pressing the same rope again cannot raise
    // ropeCount.
    for (int i = 0; i < static_cast<int>(ropes.size()); ++i)
        if (ropes[i]) ExtensionMethods::AddListenerOnce(ropes[i]->onPress, [this, i] { OnRope(i); });
    if (emily) {
        emily->OnTriggerEnter2d.AddListener(this, &Emily15::OnEnter);
        emily->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "farm" && engine_) engine_->Stop();
        });
    }
}

void Emily15::OnRope(int i) {
    ExtensionMethods::Play(kutukAudio, false);
    if (i < static_cast<int>(ropeSprites.size()))
        if (auto* picture = ropes[i]->gameObject()->GetComponent<Image>()) picture->SetSprite(ropeSprites[i]);
    if (++ropeCount == 3 && farm) farm->Enable();
}

void Emily15::OnEnter(Collider2D& other) {
    if (other.name() == "farm") {
        if (engine_) engine_->Play();
        return;
    }
    if (other.gameObject()->tag() != "Enemy") return;
    ExtensionMethods::Play(traktorAudio, false);
    // With its collider off, a cleaned patch is not met again as the field goes to and fro, so
    // farmCount counts each patch once.
    other.SetEnabled(false);
    if (auto* picture = other.gameObject()->GetComponent<Image>()) picture->SetSprite(farmCleanSprite);
    if (++farmCount == 9) level::Win(transform(), 1.0f);
}

}  // namespace game
