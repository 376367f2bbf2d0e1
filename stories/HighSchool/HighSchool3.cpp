/*
 * Runs a race against a slowly moving bus: both skates must be on before a swipe sends Jack to its
 * door. Start stores the starting places and sets the bus moving; each skate dropped on a bare
 * foot is checked until both are on, which sets isDone1 and unlocks the swipe. If the bus finishes
 * its 30 s move first, reset_ is given Res, which restores the places and starts the bus again.
 * Drops and swipes are ignored while reset_ is showing.
 */
#include "stories/HighSchool/HighSchool3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchoolStage.h"

namespace game {

using highschool::Where;

void HighSchool3::Start() {
    jackSp = Where(jack ? jack->transform() : nullptr);
    roller1Sp = Where(rollers.size() > 0 && rollers[0] ? rollers[0]->transform() : nullptr);
    roller2Sp = Where(rollers.size() > 1 && rollers[1] ? rollers[1]->transform() : nullptr);
    busSp = Where(bus.get());
    for (size_t i = 0; i < rollers.size() && i < 2; ++i)
        if (rollers[i]) rollers[i]->DragEndedEvent.AddListener([this, i] { RollerDragged(static_cast<int>(i)); });
    if (jack && !jack->swipeOptions.empty()) jack->swipeOptions[0].onSwiped.AddListener([this] { Swiped(); });
    StartBus();
}

void HighSchool3::StartBus() {
    if (!bus) return;
    Tweens::PunchScale(bus.get(), {0.003f, 0.003f, 0.0f}, 0.5f, 10, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // The goal is counted from where the bus stands now, so Res has to put it back first. From x
    // 330 it drives to 830; started again from there, it would head for 1330.
    Tweens::MoveX(bus.get(), bus->position().x + 500.0f, 30.0f).SetEase(Ease::Linear).OnComplete([this] {
        // The bus has gone without him.
        reset_.Fail(*this, [this] { Res(); });
    });
}

void HighSchool3::RollerDragged(int index) {
    if (reset_.Showing() || index < 0 || static_cast<size_t>(index) >= rollers.size()) return;
    DraggableItem* roller = rollers[static_cast<size_t>(index)].get();
    if (!roller) return;
    // Either skate fits either foot: the first bare foot less than 50 away takes it, and the loop
    // stops there so that one skate can't cover both feet.
    for (size_t i = 0; i < foot.size() && i < footRollers.size(); ++i) {
        if (!foot[i] || !foot[i]->gameObject()->activeSelf()) continue;
        if (!(highschool::Distance(foot[i].get(), roller->transform()) < 50.0f)) continue;
        roller->gameObject()->SetActive(false);
        foot[i]->gameObject()->SetActive(false);
        level::Show(footRollers[i], true);
        ExtensionMethods::Play(yerlesme, false);
        break;
    }
    if (footRollers.size() >= 2 && level::Shown(footRollers[0]) && level::Shown(footRollers[1])) {
        if (jack && jackPosition2) Tweens::Move(jack->transform(), jackPosition2->position(), 0.8f);
        isDone1 = true;
        ExtensionMethods::Play(paten, false);
    }
}

void HighSchool3::Swiped() {
    if (reset_.Showing() || !isDone1 || !jack) return;
    // Ends the slow drive before Jack sets off, so that its completion can't fail the level while
    // he skates. It also stops his 0.8 s slide if he is swiped early.
    highschool::KillLevelTweens(*this);
    ExtensionMethods::Play(paten, false);
    // Read at the swipe because the door travels with the bus.
    const Vector3 door = jackPosition3 ? jackPosition3->position() : jack->transform()->position();
    Tweens::Move(jack->transform(), door, 0.8f).OnComplete([this, door] {
        jack->gameObject()->SetActive(false);
        if (jack2) {
            jack2->transform()->SetPosition(door);
            jack2->SetActive(true);
            // Made a child of the bus before it drives off, so the fast move carries him along.
            if (bus) jack2->transform()->SetParent(bus.get());
        }
        if (bus) {
            Tweens::MoveX(bus.get(), bus->position().x + 800.0f, 2.0f).SetEase(Ease::Linear);
            if (auto* engineSound = bus->gameObject()->GetComponent<AudioSource>()) engineSound->Stop();
        }
        ExtensionMethods::Play(otobusHizli, false);
        ExtensionMethods::Play(jackYes, false);
        ExtensionMethods::WaitAndDo(this, 1.2f, [this] { Win(nullptr, 1.5f); });
    });
}

void HighSchool3::Res() {
    // Tweens go first; one still running would pull Jack or the bus away from the places restored
    // below.
    highschool::KillLevelTweens(*this);
    if (jack) highschool::PutAt(jack->transform(), jackSp);
    if (rollers.size() > 0 && rollers[0]) highschool::PutAt(rollers[0]->transform(), roller1Sp);
    if (rollers.size() > 1 && rollers[1]) highschool::PutAt(rollers[1]->transform(), roller2Sp);
    for (size_t i = 0; i < foot.size(); ++i) {
        if (i < rollers.size() && rollers[i]) rollers[i]->gameObject()->SetActive(true);
        if (foot[i]) foot[i]->gameObject()->SetActive(true);
        if (i < footRollers.size()) level::Show(footRollers[i], false);
    }
    isDone1 = false;
    highschool::PutAt(bus.get(), busSp);
    StartBus();
}

}  // namespace game
