/*
 * Turns shearing time into pieces of wool and wool brought to Emily into the win. The shears'
 * triggers keep isShearsTouching, Update adds up time while the shears are also being dragged, and
 * each full second calls CutPiece. The pieces then report to OnWool, which fills woolPoses in the
 * order they arrive, not the order they were cut.
 */
#include "stories/Emily/Emily3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily3::Start() {
    if (sheep) {
        // Endless but paused: Update plays it only while shearing and pauses it afterwards.
        t = Tweens::Scale(sheep->transform(), 1.05f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        t.Pause();
    }
    if (emily) Tweens::AnchorPosX(emily.get(), 4.0f, 0.1f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId(emily.get());
    if (boxClosed)
        boxClosed->onPress.AddListener([this] {
            ExtensionMethods::Play(boxOpenAudio, false);
            ExtensionMethods::ReplaceWith(boxClosed->gameObject(), boxOpen.get());
        });
    if (shears) {
        if (auto* relay = shears->gameObject()->GetComponent<TriggerEmitter>()) {
            relay->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
                if (other.name() == "sheepTrig") isShearsTouching = true;
            });
            relay->OnTriggerExit2d.AddListener([this](Collider2D& other) {
                if (other.name() == "sheepTrig") isShearsTouching = false;
            });
        }
        // Only letting go loses the part-cut piece. Sliding off the sheep at 0.6 seconds and back
        // on, still dragging, leaves 0.4 to go.
        shears->DragEndedEvent.AddListener([this] { timer = 0.0f; });
    }
    for (const auto& wool : wools) {
        if (!wool) continue;
        TriggerEmitter* relay = wool.get();
        wool->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) { OnWool(*relay, other); });
    }
}

void Emily3::Update() {
    if (isShearsTouching && shears && shears->dragging) {
        if (t.IsActive() && !t.IsPlaying()) t.Play();
        if (AS && !AS->isPlaying()) AS->Play();
        timer += Time::deltaTime();
        if (timer >= 1.0f) {
            timer = 0.0f;
            if (count <= 3) CutPiece();
        }
        return;
    }
    if (t.IsActive() && t.IsPlaying()) t.Pause();
    if (AS && AS->isPlaying()) AS->Stop();
}

void Emily3::CutPiece() {
    if (count >= static_cast<int>(wools.size()) || !wools[count]) return;
    ExtensionMethods::Play(woolAudio, false);
    Transform* wool = wools[count]->transform();
    wool->gameObject()->SetActive(true);
    // The scene's placement is where the piece should land, so position and size are read before
    // the wool is put on the sheep at zero scale.
    const Vector3 place = wool->position();
    const Vector3 size = wool->localScale();
    if (sheepPos) wool->SetPosition(sheepPos->position());
    wool->SetLocalScale(Vector3::zero());
    Tweens::Move(wool, place, 0.5f);
    Tweens::Scale(wool, size, 0.5f);
    ++count;
}

void Emily3::OnWool(TriggerEmitter& wool, Collider2D& other) {
    if (other.name() != "Emily" || snapCount >= static_cast<int>(woolPoses.size())) return;
    AudioManager::PlaySnap();
    wool.SetEnabled(false);
    if (auto* drag = wool.gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    Tween move = Tweens::Move(wool.transform(), woolPoses[snapCount]->position(), 0.5f);
    // snapCount rises at once, so a piece arriving during this move gets the next place. The win
    // waits for the fourth move to end.
    if (++snapCount == 4)
        move.OnComplete([this] {
            if (emilyFace) emilyFace->SetSprite(emilyHappy);
            if (emily) Tweens::Kill(emily.get());
            level::Win(transform(), 1.0f);
        });
}

}  // namespace game
