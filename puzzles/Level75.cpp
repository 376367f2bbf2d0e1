#include "puzzles/Level75.h"

#include "engine/core/GameObject.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level75::Start() {
    for (const Ref<TriggerEmitter>& item : iAll) {
        if (!item) continue;
        item->OnTriggerEnter2d.AddListener(
            [this, item](Collider2D&) {
                if (babyCry) babyCry->SetActive(false);
                if (babyHappy) babyHappy->SetActive(true);
                if (item) item->gameObject()->SetActive(false);
                // A second thing reaching the baby before the first tick has gone wins nothing more.
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            },
            {.owner = lifeToken()});
    }
}

}  // namespace game
