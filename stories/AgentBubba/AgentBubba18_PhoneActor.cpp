/*
 * Counts signal boosts and fades in the bar image that belongs to the new level. The broken window
 * is one caller of IncreaseSignal, and the third boost makes bubbaActor happy.
 */
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba18_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_PhoneActor::ReferencesSet() const {
    // Four entries are needed because the level is raised before it is used as an index: the first
    // boost lights entry 1 and the third lights entry 3.
    if (!agentbubba::AllSet(bubbaActor, levelActor, boostSound) || signalLevels.size() < 4) return false;
    for (const auto& bar : signalLevels)
        if (!bar) return false;
    return true;
}

void AgentBubba18_PhoneActor::IncreaseSignal() {
    ++signalLevel;
    LevelActor::CheckIfSoundOnAndPlay(boostSound.get());
    if (signalLevel >= 0 && static_cast<size_t>(signalLevel) < signalLevels.size())
        SignalActivate(signalLevels[static_cast<size_t>(signalLevel)].get());
    // The exact match fires once, as the count passes 3; a fourth boost would neither repeat it
    // nor find a bar in a list of four.
    if (signalLevel == 3 && bubbaActor) bubbaActor->GetHappy();
}

void AgentBubba18_PhoneActor::SignalActivate(Image* signal) {
    if (!signal) return;
    Tweens::Fade(signal, 1.0f, 0.3f);
    Tweens::ColorTo(signal, Color::white(), 0.3f);
}

}  // namespace game
