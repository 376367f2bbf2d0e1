/*
 * Runs a pairs game that ends in one tearing stroke. Two picks lock the table and are compared a
 * second later: equal faces vanish, unequal ones turn back, and the table opens again. When the
 * last pair has gone, the middle card turns up and the two split buttons appear; pressing the
 * first and reaching the second before letting go wins. firstSelection is -1 between turns, and
 * items and sprites share one index.
 */
#include "puzzles/Level77.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level77::SetSplitStarted(bool value) {
    _splitStarted = value;
    Debug::Log(value ? "Split started" : "Split stopped");
}

void Level77::LockItems() {
    for (const Ref<Button>& item : items)
        if (item) item->SetInteractable(false);
}

void Level77::ReleaseItems() {
    for (const Ref<Button>& item : items)
        if (item) item->SetInteractable(true);
}

void Level77::Start() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i]) items[i]->onClick.AddListener([this, i] { Pick(i); }, {.owner = lifeToken()});
    if (splitStartBtn) {
        splitStartBtn->onPress.AddListener([this] { SetSplitStarted(true); }, {.owner = lifeToken()});
        splitStartBtn->onRelease.AddListener([this] { SetSplitStarted(false); }, {.owner = lifeToken()});
    }
    if (splitEndBtn)
        splitEndBtn->onEnter.AddListener(
            [this] {
                Debug::Log("splitEndEntered");
                // Letting go clears _splitStarted, so only an unbroken stroke gets past here, and
                // over keeps a second entry from winning again.
                if (over || !_splitStarted) return;
                over = true;
                if (audioSource) {
                    audioSource->clip = flipOn;
                    audioSource->Play();
                }
                if (itemsRoot) itemsRoot->SetActive(false);
                if (splitted) splitted->SetActive(true);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
            },
            {.owner = lifeToken()});
}

void Level77::Sound(const AudioClip& clip) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void Level77::Show(int i, const Sprite& sprite) {
    if (auto* image = items[i] ? items[i]->GetComponent<Image>() : nullptr) image->SetSprite(sprite);
}

void Level77::Pick(int i) {
    Sound(flipOn);
    if (i < static_cast<int>(sprites.size())) Show(i, sprites[i]);
    // Without this a second tap on the same card would compare it with itself and count as a pair.
    items[i]->SetInteractable(false);
    if (firstSelection == -1) {
        firstSelection = i;
        return;
    }
    // No third card may turn while two wait for Compare.
    LockItems();
    const int first = firstSelection;
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, first, i] { Compare(first, i); });
}

void Level77::Compare(int a, int b) {
    const auto n = static_cast<int>(sprites.size());
    // An index beyond the faces counts as no match, so a short sprites list is not read past its
    // end.
    const bool same = a < n && b < n && sprites[a] == sprites[b];
    if (same) {
        for (int k : {a, b})
            if (items[k]) items[k]->gameObject()->SetActive(false);
        Sound(paired);
        if (--pairsLeft == 0) {
            if (kWallet < n) Show(kWallet, sprites[kWallet]);
            for (const Ref<ButtonExtended>& end : {splitStartBtn, splitEndBtn})
                if (end) end->gameObject()->SetActive(true);
            // Leaving before ReleaseItems keeps the wallet card locked, so only the stroke is left
            // to do.
            return;
        }
    } else {
        Show(a, itemBack);
        Show(b, itemBack);
        Sound(flipOff);
    }
    firstSelection = -1;
    ReleaseItems();
}

}  // namespace game
