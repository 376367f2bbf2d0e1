/*
 * Plays a cry every five seconds until a trigger contact calls the hero. Called opens the door
 * after a second and sends the hero walking; the end of that walk runs Arrived, which changes the
 * pictures, ends the crying and wins.
 */
#include "puzzles/Level267.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level267::Start() {
    StartCoroutine(Cry());
    if (auto* emitter = GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) { Called(); });
}

Routine Level267::Cry() {
    // The flag is read again only after each wait, so the loop ends up to five seconds after over
    // is set.
    while (!over) {
        puzzles::PlayClip(crySound);
        co_await WaitForSeconds{5.0f};
    }
}

void Level267::Called() {
    // Heard once: later contacts are not passed on.
    if (auto* emitter = GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
    puzzles::Snap();
    if (helpText) helpText->gameObject()->SetActive(true);
    if (auto* text = GetComponent<Text>()) text->SetEnabled(false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        puzzles::PlayClip(doorSound);
        ExtensionMethods::Play(victorySound, 0.2f);
        if (door) door->SetSprite(doorSprite2);
        // The win hangs on the walk's completion, so it needs both references.
        if (!hero || !heroTargetPos) return;
        hero->SetActive(true);
        Tweens::Move(hero->transform(), heroTargetPos->position(), 1.0f).OnComplete([this] { Arrived(); });
    });
}

void Level267::Arrived() {
    if (bully) bully->SetSprite(bullySprite2);
    if (kid) kid->SetSprite(kidSprite2);
    over = true;
    // Cuts off a cry still sounding; over alone just prevents the next one.
    puzzles::StopClip(crySound);
    puzzles::PlayClip(happySound);
    // Through the language's font and shaping, so right-to-left texts read as they should.
    puzzles::SetText(helpText, "custom2_267");
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
