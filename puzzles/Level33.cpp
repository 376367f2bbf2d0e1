/*
 * Repeats a meow until the phone is turned to landscape left, then swaps the pictures of door and
 * cat, enables the door's collider and stops the sound. No win is started here.
 */
#include "puzzles/Level33.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level33::Start() {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    if (GameManager* gm = GameManager::instance()) source->outputAudioMixerGroup = gm->soundMixer;
    source->clip = miyav;
    miyavSource = source;
    Miyavla();
}

// Each call plays once and schedules the next. The call still pending when the door opens returns
// at the first line, which ends the chain.
void Level33::Miyavla() {
    if (opened || !miyavSource) return;
    miyavSource->Play();
    ExtensionMethods::WaitAndDo(this, kMeowEvery, [this] { Miyavla(); });
}

void Level33::Update() {
    if (opened || puzzles::Orientation() != DeviceOrientation::LandscapeLeft) return;
    // The object may hold a door sound besides the source added in Start; the comparison keeps the
    // meow from being played in its place.
    if (auto* own = GetComponent<AudioSource>(); own && own != miyavSource.get()) own->Play();
    opened = true;
    if (door) {
        door->SetSprite(doorOpen);
        if (auto* box = door->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    }
    if (kedi) kedi->SetSprite(kediSmile);
    if (miyavSource) miyavSource->Stop();
}

}  // namespace game
