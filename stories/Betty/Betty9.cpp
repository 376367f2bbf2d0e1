/*
 * Runs the washing level as a chain of trigger contacts. Both hands inside the basin zone are
 * swapped for the joined pair; the joined pair on the face starts a one-second wait that ends in
 * Wash, which also unlocks the leaf; the leaf on the face dries it and wins. The face's sprite
 * doubles as state: Dripping goes on while it is face2, so OnLeaf stops the drops just by setting
 * face3.
 */
#include "stories/Betty/Betty9.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty9::Start() {
    for (bool first : {true, false}) {
        TriggerEmitter* hand = (first ? hand1 : hand2).get();
        if (!hand) continue;
        hand->OnTriggerEnter2d.AddListener([this, first](Collider2D& other) { OnHand(first, true, other); });
        hand->OnTriggerExit2d.AddListener([this, first](Collider2D& other) { OnHand(first, false, other); });
    }
    if (handsTogether) handsTogether->OnTriggerEnter2d.AddListener(this, &Betty9::OnHandsTogether);
    if (leaf) leaf->OnTriggerEnter2d.AddListener(this, &Betty9::OnLeaf);
}

void Betty9::OnHand(bool first, bool touching, Collider2D& other) {
    if (other.name() != "centerTrig") return;
    (first ? isHand1Tocuhing : isHand2Tocuhing) = touching;
    // The swap waits for the later hand. If hand 2 is already inside, hand 1 entering finds its
    // flag set and goes on; a hand that has left cleared its own flag.
    if (!touching || !(first ? isHand2Tocuhing : isHand1Tocuhing)) return;
    if (hand1) hand1->gameObject()->SetActive(false);
    if (hand2) hand2->gameObject()->SetActive(false);
    if (handsTogether) handsTogether->gameObject()->SetActive(true);
    AudioManager::PlaySnap();
}

void Betty9::OnHandsTogether(Collider2D& other) {
    if (other.name() != "faceTrig") return;
    ExtensionMethods::ReplaceWith(handsTogether->gameObject(), handsTogether2.get());
    ExtensionMethods::Play(washFaceAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Wash(); });
}

void Betty9::Wash() {
    // Set before Dripping starts, because that loop tests this sprite before its first drop.
    if (face) face->SetSprite(face2);
    StartCoroutine(Dripping());
    level::Show(handsTogether2, false);
    if (leaf)
        if (auto* drag = leaf->GetComponent<DraggableItem>()) drag->Enable();
    for (const Ref<Image>& line : seaLines) {
        if (!line) continue;
        line->gameObject()->SetActive(true);
        Image* image = line.get();
        Sequence run = Tweens::NewSequence();
        run.AppendCallback([image] { image->SetColor(Color(1, 1, 1, 1)); });
        run.Append(Tweens::ColorTo(image, Color(1, 1, 1, 0), seaLineDur).SetEase(Ease::Linear));
        run.Join(Tweens::AnchorPosY(image->gameObject()->rectTransform(), -120.0f, seaLineDur).SetRelative().SetEase(Ease::Linear));
        // With seaLineDur at 1, a run falls and fades for 1 s, then rests 0.33 s.
        run.AppendInterval(seaLineDur / 3.0f);
        run.SetLoops(-1, LoopType::Restart).SetDelay(Random::Range(0.0f, 1.0f));
    }
}

bool Betty9::FaceIsWet() const { return face && face->sprite() == face2; }

Routine Betty9::Dripping() {
    // Tested again after each wait of 2 to 3 s, so the routine may outlast the drying but plays no
    // further drop.
    while (FaceIsWet()) {
        ExtensionMethods::Play(damlaAudio, false);
        co_await WaitForSeconds{Random::Range(2.0f, 3.0f)};
    }
}

void Betty9::OnLeaf(Collider2D& other) {
    if (other.name() != "faceTrig") return;
    for (const Ref<Image>& line : seaLines)
        if (line) line->gameObject()->SetActive(false);
    if (face) face->SetSprite(face3);
    ExtensionMethods::Play(kurulamaAudio, false);
    leaf->SetEnabled(false);
    ExtensionMethods::Play(yayAudio, 0.5f);
    level::Win(transform(), 1.5f);
}

}  // namespace game
