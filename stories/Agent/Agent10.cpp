/*
 * Tracks which tile's letter fills each slot and compares the row with the answer when the button
 * is pressed. Trigger events fill and free the entries of placeds, LateUpdate holds the letters on
 * their slots, and isWin reads the word from the same entries.
 */
#include "stories/Agent/Agent10.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent10::Start() {
    placeds.assign(places.size(), {});
    textContents.clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        Text* text = nullptr;
        if (texts[i] && texts[i]->transform()->childCount() > 0)
            text = texts[i]->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
        // A missing tile or letter still gets an entry, so that an index means the same tile in
        // texts and textContents.
        textContents.emplace_back(text);
        if (!texts[i]) continue;
        texts[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { Enter(i, other); });
        texts[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) { Exit(i, other); });
    }
    if (btn) btn->onClick.AddListener(this, &Agent10::Check);
}

int Agent10::SlotOf(Collider2D& other) const {
    // The name only sorts out other colliders quickly; the slot's number comes from finding its
    // transform in places.
    if (other.name().find("place") == std::string::npos) return -1;
    for (size_t k = 0; k < places.size(); ++k)
        if (places[k] && places[k].get() == other.transform()) return static_cast<int>(k);
    return -1;
}

void Agent10::Enter(size_t tile, Collider2D& other) {
    const int k = SlotOf(other);
    // The test for -1 must come first, since k is then used as an index. A filled slot keeps its
    // first letter.
    if (k < 0 || placeds[k] || !textContents[tile]) return;
    placeds[k] = textContents[tile];
    AudioManager::PlaySnap();
}

void Agent10::Exit(size_t tile, Collider2D& other) {
    const int k = SlotOf(other);
    // A tile that merely passed over a slot filled by another must not free it.
    if (k < 0 || !placeds[k] || placeds[k] != textContents[tile]) return;
    placeds[k] = nullptr;
    textContents[tile]->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Agent10::LateUpdate() {
    // The letter is a child of its tile and would move with it, so it is put back on the slot
    // every frame.
    for (size_t k = 0; k < placeds.size() && k < places.size(); ++k)
        if (placeds[k] && places[k]) placeds[k]->transform()->SetPosition(places[k]->position());
}

bool Agent10::isWin() {
    std::string word;
    // With only the last slot empty the word is "EDDI ", which does not match "EDDIE".
    for (const Ref<Text>& placed : placeds) word += placed ? placed->text() : std::string(" ");
    return word == answer;
}

void Agent10::Check() {
    if (isWin()) {
        if (btn) btn->SetInteractable(false);
        for (const Ref<TriggerEmitter>& tile : texts)
            if (tile) tile->SetEnabled(false);
        Win(nullptr, 0.0f);
        return;
    }
    // The cross only: nothing is reset, the row stays as it is.
    if (GameManager* gm = GameManager::instance()) Instantiate(gm->wrongPrefab, transform());
}

}  // namespace game
