/*
 * Runs a level that is won when the cat gets to the fish, which takes a dog made dizzy by fast
 * bone movement. Start stores the rest positions, hooks up the cat and bone drags and launches
 * Measure. LateUpdate adds one bone movement per frame to speed, and Measure averages and empties
 * that list every two seconds. Until isDizzy is set, dragging the cat sends the dog after it and
 * leads to a fail whose callback puts both back.
 */
#include "puzzles/Level237.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level237::Start() {
    // A missing eye still gets an entry, so eyeStartPoses keeps the same indexes as eyes.
    for (const Ref<RectTransform>& eye : eyes) eyeStartPoses.push_back(eye ? eye->anchoredPosition() : Vector2{});
    eyeOffset.assign(eyes.size(), Vector2{});
    if (cat) catStartPos = cat->gameObject()->rectTransform()->anchoredPosition();
    if (dog) dogStartPos = dog->anchoredPosition();
    // Starting from the bone's real position keeps the first speed sample from being a jump from
    // the origin.
    if (bone) boneLastPos = bone->anchoredPosition();
    if (cat) {
        cat->DragStartedEvent.AddListener([this] {
            if (auto* source = cat->GetComponent<AudioSource>()) source->Play();
            ExtensionMethods::WaitAndDo(this, 0.2f, [this] {
                // Read when the 0.2 second delay ends, not when the drag starts, so a dog that
                // turns dizzy in between no longer catches the cat.
                if (isDizzy || !cat || !dog) return;
                puzzles::PlayClip(catchSound);
                cat->dragging = false;
                cat->OnPointerUp(nullptr);
                Tweens::Move(dog.get(), cat->transform()->position(), 1.0f).OnComplete([this] {
                    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
                        if (dog) dog->SetAnchoredPosition(dogStartPos);
                        if (cat) {
                            cat->gameObject()->rectTransform()->SetAnchoredPosition(catStartPos);
                            cat->Enable();
                        }
                    });
                });
            });
        });
        cat->DragEndedEvent.AddListener([this] {
            if (auto* source = cat->GetComponent<AudioSource>()) source->Stop();
        });
        // The cat's collider starts off and Measure turns it on, so contact counts once the dog is
        // dizzy.
        if (auto* emitter = cat->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            if (auto* source = cat->GetComponent<AudioSource>()) source->Stop();
            puzzles::PlayClip(eatSound);
            cat->SetEnabled(false);
            if (!fish) return;
            if (catMouth) Tweens::Move(fish.get(), catMouth->position(), 1.0f);
            // The win hangs on this tween, so the fish has shrunk to nothing before the level
            // ends.
            Tweens::Scale(fish.get(), 0.0f, 1.0f).OnComplete([this] {
                puzzles::WinByEffect(*this, puzzles::Under(*this));
            });
        });
    }
    if (bone) {
        if (auto* drag = bone->GetComponent<DraggableItem>()) {
            drag->DragStartedEvent.AddListener([this] {
                bone->SetAsLastSibling();
                isBoneHolding = true;
            });
            drag->DragEndedEvent.AddListener([this] { isBoneHolding = false; });
        }
    }
    StartCoroutine(Measure());
}

void Level237::LateUpdate() {
    // The eyes are not children of the dog, so its shift from the start position is added to each
    // of them here.
    const Vector2 dogMoved = dog ? dog->anchoredPosition() - dogStartPos : Vector2{};
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        if (!eyes[i]) continue;
        Vector2 look;
        if (isBoneHolding && bone) {
            // The look offset has a fixed length of 10. With an eye at (-60, 640) and the bone at
            // (0, -100), the difference is (60, -740) and the offset about (0.8, -10). The length
            // check avoids normalizing a near-zero vector.
            const Vector2 to = bone->anchoredPosition() - eyes[i]->anchoredPosition();
            if (to.magnitude() >= 0.00001f) look = to.normalized() * 10.0f;
        }
        eyeOffset[i] = look;
        eyes[i]->SetAnchoredPosition(eyeStartPoses[i] + look + dogMoved);
    }
    if (!bone) return;
    speed.push_back((bone->anchoredPosition() - boneLastPos).magnitude());
    boneLastPos = bone->anchoredPosition();
}

Routine Level237::Measure() {
    while (true) {
        co_await WaitForSeconds{2.0f};
        float sum = 0.0f;
        for (float s : speed) sum += s;
        // Frames where the bone rests count as zero and pull the average down. Samples of 10, 20
        // and 30 average 20, which just reaches the default threshold.
        const float average = speed.empty() ? 0.0f : sum / static_cast<float>(speed.size());
        // Emptied before the test so that a slow window does not weigh on the next one.
        speed.clear();
        Debug::Log("avg spd:" + std::to_string(average));
        if (average < speedToGetDizzy) continue;
        if (cat)
            if (auto* box = cat->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
        puzzles::PlayClip(dizzySound);
        isDizzy = true;
        if (dogDizzy) dogDizzy->SetActive(true);
        if (dog) dog->gameObject()->SetActive(false);
        for (const Ref<RectTransform>& eye : eyes)
            if (eye) eye->gameObject()->SetActive(false);
        co_return;
    }
}

}  // namespace game
