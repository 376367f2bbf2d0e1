/*
 * Dropping Jack swaps the draggable object for the waving one and starts Regina running. A drop
 * inside col sends her to Megan and wins on arrival; elsewhere she runs through the drop point
 * until she touches waving Jack or her run ends, and both lead through reset_ to Res.
 */
#include "stories/HighSchool/HighSchool17.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void HighSchool17::Start() {
    if (jacks.size() < 2 || !jacks[0] || !jacks[1]) return;
    // Recorded before anything moves, since Res puts Jack and Regina back at these points.
    jackSp = highschool::Where(jacks[0]->transform());
    reginaSp = highschool::Where(regina.get());
    if (auto* drag = jacks[0]->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener(this, &HighSchool17::JackWave);
    if (auto* waving = jacks[1]->GetComponent<TriggerEmitter>()) waving->OnTriggerEnter2d.AddListener(this, &HighSchool17::Met);
}

void HighSchool17::JackWave() {
    // over is set only when Regina arrives at Megan, so during the run it is the hidden jacks[0]
    // that prevents a second drop.
    if (over || reset_.Showing() || jacks.size() < 2 || !jacks[0] || !jacks[1] || !regina) return;
    const Vector2 at = highschool::Where(jacks[0]->transform());
    jacks[0]->SetActive(false);
    highschool::PutAt(jacks[1]->transform(), at);
    jacks[1]->SetActive(true);
    highschool::Swap(reginaFaces, 0, 1);
    highschool::Swap(reginaHairs, 0, 1);
    ExtensionMethods::Play(jackHey, false);
    ExtensionMethods::Play(laugh, 0.3f);
    if (col && col->bounds().Contains(at) && megan) {
        Tweens::Move(regina.get(), megan->position(), 2.5f).SetEase(Ease::Linear).OnComplete([this] {
            if (over) return;
            over = true;
            regina->gameObject()->SetActive(false);
            megan->gameObject()->SetActive(false);
            level::Show(reginaMegan, true);
            Win(nullptr, 1.5f);
            ExtensionMethods::Play(reginaOh, false);
        });
        return;
    }
    const Vector2 from = highschool::Where(regina.get());
    const Vector2 way = at - from;
    // The end point lies 1000 units from her start, not at Jack: from (0, 0) with Jack at (0,
    // -500) she heads for (0, -1000). With no distance between them there is no direction to
    // normalize, so she stays put until the tween ends.
    const Vector2 to = way.magnitude() < 0.00001f ? from : from + way.normalized() * 1000.0f;
    Tweens::Move(regina.get(), {to.x, to.y, regina->position().z}, 3.0f).SetEase(Ease::Linear).OnComplete([this] {
        reset_.Fail(*this, [this] { Res(); });
    });
}

void HighSchool17::Met(Collider2D& other) {
    if (over || reset_.Showing() || other.gameObject()->name() != "Regina") return;
    // Stops her run first, as its completion would call Fail too.
    highschool::KillLevelTweens(*this);
    reset_.Fail(*this, [this] { Res(); });
}

void HighSchool17::Res() {
    if (jacks.size() >= 2 && jacks[0] && jacks[1]) {
        highschool::PutAt(jacks[0]->transform(), jackSp);
        jacks[0]->SetActive(true);
        jacks[1]->SetActive(false);
    }
    highschool::PutAt(regina.get(), reginaSp);
    // Indices reversed from JackWave, undoing its swap.
    highschool::Swap(reginaFaces, 1, 0);
    highschool::Swap(reginaHairs, 1, 0);
}

}  // namespace game
