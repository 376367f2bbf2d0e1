/*
 * Runs a race of three cars whose result depends on nitroed, the flag set when the can's trigger
 * is entered. The go button starts the tweens, and the end of the blue car's tween picks win or
 * fail. A fail hands Res on as the callback that readies the track for another start, and
 * raceStarted bars a second start until then.
 */
#include "puzzles/Level64.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// Changes x alone and reads y back, so each car keeps its lane.
void SetX(RectTransform* rt, float x) {
    if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void SetCollider(const Ref<RectTransform>& car, bool on) {
    if (auto* box = car ? car->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(on);
}

}  // namespace

void Level64::Start() {
    if (nitro) {
        Ref<Transform> can = nitro->transform();
        if (auto* drag = nitro->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([can] { if (can) can->SetAsLastSibling(); }, {.owner = lifeToken()});
        nitro->OnTriggerEnter2d.AddListener(
            [this](Collider2D&) {
                nitro->gameObject()->SetActive(false);
                nitroed = true;
                // An even number of yoyo loops ends where it began: six legs of 0.2 s swell the
                // car three times and leave it at its starting size.
                if (blue) Tweens::Scale(blue.get(), 1.7f, 0.2f).SetLoops(6, LoopType::Yoyo);
                if (auto* glug = GetComponent<AudioSource>()) glug->Play();
            },
            {.owner = lifeToken()});
    }
    if (goButton) goButton->onClick.AddListener([this] { StartRace(); }, {.owner = lifeToken()});
}

void Level64::StartRace() {
    if (raceStarted) return;
    raceStarted = true;
    goButton->SetInteractable(false);
    // nitroed is read below for the car's time and again at the finish for the result. With the
    // collider off, the can cannot reach the car and change the flag in mid-race.
    SetCollider(blue, false);
    if (auto* roar = blue ? blue->GetComponent<AudioSource>() : nullptr) roar->Play();
    SetX(yellow.get(), kYellowRedFrom);
    SetX(red.get(), kYellowRedFrom);
    Tweens::Number(kYellowRedFrom, kYellowRedTo, kYellowRedTime, [this](float x) {
        SetX(yellow.get(), x);
        SetX(red.get(), x);
    }).SetEase(Ease::InOutSine);
    if (!blue) return;
    SetX(blue.get(), kBlueFrom);
    // The times settle the order: 1.5 s with nitro beats the other cars' 2 s, and 3 s without it
    // comes in last.
    Tweens::AnchorPosX(blue.get(), kBlueTo, nitroed ? kBlueNitroTime : kBlueTime).SetEase(Ease::InOutSine).OnComplete([this] {
        if (nitroed) {
            puzzles::WinByEffect(*this, puzzles::At(*this, blue.get()));
            return;
        }
        puzzles::FailByEffect(*this, puzzles::At(*this, blue.get()), [this] { Res(); });
    });
}

// Reached only from a race lost without nitro, so nitroed needs no reset and the can is still
// there to use.
void Level64::Res() {
    raceStarted = false;
    SetX(yellow.get(), kYellowRedFrom);
    SetX(red.get(), kYellowRedFrom);
    SetX(blue.get(), kBlueFrom);
    SetCollider(blue, true);
    if (goButton) goButton->SetInteractable(true);
}

}  // namespace game
