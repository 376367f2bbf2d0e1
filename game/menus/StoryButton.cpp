/*
 * Shows one story's progress on its card and opens the story when play or resume is tapped.
 * RefreshUI derives the text, bar and visible buttons from the game manager's saved progress, and
 * Start calls it once after wiring both buttons to Click. Click sets the current story and its
 * music before it asks for the level. The completed mark is animated in two steps, prepare and
 * then play.
 */
#include "game/menus/StoryButton.h"

#include <string>

#include "base/Format.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"

namespace game {

namespace {

// Counts list entries, not playable levels; a story absent from the lists gives 0.
int EntryCount(Story story) {
    const auto& lists = Strings::levels();
    auto it = lists.find(story);
    return it == lists.end() ? 0 : static_cast<int>(it->second.size());
}

// The story's music on the audio service; stories without one keep what plays.
const AudioClip* MusicOf(const AudioManager& am, Story story) {
    switch (story) {
        case Story::Fitness:
        case Story::FitnessWithBubba: return &am.musicFitness;
        case Story::Prison:
        case Story::Betty: return &am.musicBetty;
        case Story::Agent:
        case Story::Joe:
        case Story::SmithJoe:
        case Story::SmithJoe2:
        case Story::SmithJoeBigzorbel: return &am.musicJoe;
        case Story::QuestForZorbelDragon: return &am.musicQuestForZorbelDragon;
        case Story::CaptainMary: return &am.musicCaptainMary;
        case Story::HighSchool:
        case Story::PromDates: return &am.musicHighSchool;
        case Story::Eddie: return &am.musicEddie;
        case Story::BubbaNeedsFriends: return &am.musicBubbaNeedsFriends;
        case Story::SmithJoeVWho: return &am.musicSmithAndJoeVWho;
        default: return nullptr;
    }
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class C>
void SetShown(const Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void StoryButton::Start() {
    // Both buttons lead to the same Click; which of them shows depends on progress alone, and the
    // level is worked out at the tap.
    auto punchAndOpen = [this](Ref<Button> b) {
        if (!b) return;
        b->onClick.AddListener([this, b] {
            if (b) Tweens::PunchScale(b->transform(), {0.08f, 0.08f, 0.0f}, 0.25f, 3, 0.5f);
            Click();
        });
    };
    punchAndOpen(playButton);
    punchAndOpen(resumeButton);
    RefreshUI();
}

void StoryButton::RefreshUI() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    int count = EntryCount(story);
    // Two entries are not playable, the start screen's 0 and the end marker, so a list of 22
    // entries has 20 levels.
    int levels = count > 0 ? count - 2 : 0;
    int unlocked = gm->GetLastUnlockedLevel(story);
    // The last unlocked level is not yet beaten, hence the minus one: with level 5 unlocked out of
    // 20 the text reads "4/20" and the bar fills to 0.2.
    if (statusTextField) statusTextField->SetText(base::Format("{0}/{1}", unlocked - 1, levels));
    bool completed = gm->IsStoryCompleted(story);
    bool started = unlocked - 1 > 0;
    SetShown(infoTextNormalContent, true);
    SetShown(infoButton, true);
    SetCompletedState(completed);
    // Completed hides both buttons. Otherwise exactly one is wanted: play while no level is
    // beaten, resume from the first beaten level on.
    SetShown(playButton, !completed && !started);
    SetShown(resumeButton, started && !completed);
    SetShown(progressBar, completed || started);
    // The check on levels keeps the division away from zero for a story without a level list.
    if (levels >= 1 && progressBarFillImage)
        progressBarFillImage->SetFillAmount(static_cast<float>(unlocked - 1) / static_cast<float>(levels));
}

void StoryButton::SetCompletedState(bool completed) { SetShown(completedIcon, completed); }

void StoryButton::ResetVisuals() {
    if (rt) rt->SetLocalScale(Vector3::one());
    if (title) {
        title->SetLocalScale(Vector3::one());
        title->gameObject()->SetActive(true);
    }
    if (infoText) infoText->SetLocalScale(Vector3::one());
    if (iconSelected) iconSelected->SetColor(Color::white());
}

// Shrinks the mark to nothing so that PlayCompletedAnimation can grow it from there. Neither step
// activates the icon; SetCompletedState does that.
void StoryButton::PrepareCompletedAnimation() {
    if (completedIcon) completedIcon->transform()->SetLocalScale(Vector3::zero());
}

void StoryButton::PlayCompletedAnimation(std::function<void()> onComplete) {
    // Without an icon the callback still runs, at once, so a caller waiting on it is not left
    // hanging.
    if (!completedIcon) {
        if (onComplete) onComplete();
        return;
    }
    Tweens::Scale(completedIcon->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

// With 22 entries, 7 opens 7 and 20 opens 20, while 0, 21 (the end marker) and 35 all open 1. An
// empty list also gives 1 for every input.
int StoryButton::LevelToOpen(int lastPlayed, int entryCount) {
    if (lastPlayed == entryCount - 1) return 1;
    if (lastPlayed < 1 || lastPlayed > entryCount - 2) return 1;
    return lastPlayed;
}

void StoryButton::Click() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    // No second tap before the level replaces the screen.
    if (EventSystem* es = EventSystem::current()) es->SetEnabled(false);
    AudioManager* am = AudioManager::instance();
    if (am) am->PlaySound(AudioManager::SoundType::buttonClick);
    // Set before OpenLevel, which is handed only a level number and a label, not the story.
    gm->currentStory = story;
    if (am) {
        if (const AudioClip* music = MusicOf(*am, story)) am->PlayMusic(*music);
        // Set on each opening, so the lower level of the one story does not carry over into the
        // next.
        am->MusicSoundLevel(story == Story::SmithJoeVWho ? 0.8f : 1.0f);
    }
    gm->OpenLevel(LevelToOpen(gm->GetLastPlayedLevel(story), EntryCount(story)), "StoryButton");
}

}  // namespace game
