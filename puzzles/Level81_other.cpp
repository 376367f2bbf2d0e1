/*
 * Leads from a pull on the matchbox to a lit match and then to the win. Update measures the pull
 * while the box is held and, on a long enough slide to the left, swaps the box for the match; from
 * then on the match's trigger events drive Touched. There a collider tagged Player lights the
 * match, and one tagged Enemy ends the level only once it burns.
 */
#include "puzzles/Level81_other.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

Vector2 Level81_other::kiritKutusuVec() const { return puzzles::PointerFraction() - kibritKutusuStartVec; }

void Level81_other::PlayFareDusme() { PlayOneShotSound(fareSound); }

void Level81_other::PlayOneShotSound(const AudioClip& clip) {
    // One source per clip name, added on first use and kept for later: playing a clip again
    // restarts it without cutting off a different one.
    Ref<AudioSource>& source = sounds_[clip ? clip.name() : std::string()];
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    source->clip = clip;
    if (GameManager* gm = GameManager::instance()) source->outputAudioMixerGroup = gm->soundMixer;
    source->Stop();
    source->Play();
}

void Level81_other::Start() {
    if (kibirtKutusu) {
        kibirtKutusu->onPress.AddListener([this] {
            kibirtKutusuHolding = true;
            // Each press takes a new starting point, so several short pulls do not add up.
            kibritKutusuStartVec = puzzles::PointerFraction();
        });
        kibirtKutusu->onRelease.AddListener([this] { kibirtKutusuHolding = false; });
    }
    if (kibrit) kibrit->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Touched(other); });
}

void Level81_other::Update() {
    if (!kibirtKutusuHolding || over) return;
    const Vector2 v = kiritKutusuVec();
    // 0 is straight up, -90 straight left: the drawer slides out to the left.
    const float angle = std::atan2(v.x, v.y) * Mathf::Rad2Deg;
    // A pull of {-0.2, 0} gives -90 and opens the box; {-0.1, 0.2} gives about -27 and is too
    // steep. The length must also exceed 0.07, so a slight slip of the finger does nothing.
    if (angle <= -132.0f || angle >= -45.0f || v.magnitude() <= 0.07f) return;
    // Ends only the sliding step: Update stops here, while Touched does not look at this flag.
    over = true;
    if (kibirtKutusu) kibirtKutusu->gameObject()->SetActive(false);
    PlayOneShotSound(kutuAcmaSound);
    if (bg) bg->SetSprite(kibritKutusuOpen);
    if (kibrit) kibrit->gameObject()->SetActive(true);
}

void Level81_other::Touched(Collider2D& other) {
    if (other.CompareTag("Player")) {
        PlayOneShotSound(kibritCakmaSound);
        if (auto* picture = kibrit->GetComponent<Image>()) {
            picture->SetSprite(kibritBurning);
            // The burning sprite has its own proportions and would otherwise be stretched into the
            // unlit match's rectangle.
            picture->SetNativeSize();
        }
        isKibritBurning = true;
        return;
    }
    if (!other.CompareTag("Enemy") || !isKibritBurning) return;
    kibrit->SetEnabled(false);
    // With its collider off the match meets no further triggers, so the win is not started twice.
    if (auto* collider = kibrit->GetComponent<Collider2D>()) collider->SetEnabled(false);
    // The sound of the falling mouse is not played here: an event in this animation calls
    // PlayFareDusme.
    if (auto* animator = GetComponent<Animator>()) animator->Play("anim");
    PlayOneShotSound(topPatlamaSound);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 3.0f);
}

}  // namespace game
