/*
 * Uses the picture on the television as its progress: one press of the remote puts on the sport
 * channel, and the next moves on to the children's channel, calms the baby and wins.
 */
#include "puzzles/Level290.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level290::Start() {
    if (remote) remote->onPress.AddListener([this] { Zap(); });
}

void Level290::Zap() {
    if (!tv) return;
    if (tv->sprite() != sportChannelSPrite) {
        tv->SetSprite(sportChannelSPrite);
        puzzles::PlayClip(ses1);
        return;
    }
    puzzles::PlayClip(ses2);
    // Switched off before the half-second wait, so that a press meanwhile cannot start the ending
    // twice.
    remote->interactable = false;
    tv->SetSprite(childChannelSPrite);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        if (auto* crying = GetComponent<AudioSource>()) crying->Stop();
        ExtensionMethods::ReplaceWith(babyCry.get(), babyHappy.get());
        puzzles::PlayClip(babyLaughSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
