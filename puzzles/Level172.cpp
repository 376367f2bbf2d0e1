/*
 * Lets a cat and its twin eat what they touch: the fish wins once two foods are eaten, and
 * otherwise the attempt fails and Res sets it up again. Drag listeners note which of the two is
 * held, and LateUpdate places the other from it. Triggers on either one lead to Touched.
 */
#include "puzzles/Level172.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level172::Start() {
    // Read before any drag, since Res later puts things back at these points.
    cat1SP = puzzles::WorldXY(cat1.get());
    butSP = puzzles::WorldXY(but ? but->transform() : nullptr);
    cheeseSP = puzzles::WorldXY(cheese ? cheese->transform() : nullptr);
    fishSP = puzzles::WorldXY(fish ? fish->transform() : nullptr);
    cat1DG = cat1 ? cat1->GetComponent<DraggableItem>() : nullptr;
    cat2DG = cat2 ? cat2->GetComponent<DraggableItem>() : nullptr;
    if (cat1DG) {
        cat1DG->DragStartedEvent.AddListener([this] { cat1Pressing = true; });
        cat1DG->DragEndedEvent.AddListener([this] { cat1Pressing = false; });
    }
    if (cat2DG) {
        cat2DG->DragStartedEvent.AddListener([this] { cat2Pressing = true; });
        cat2DG->DragEndedEvent.AddListener([this] { cat2Pressing = false; });
    }
    for (const Ref<RectTransform>& cat : {cat1, cat2})
        if (auto* emitter = cat ? cat->GetComponent<TriggerEmitter>() : nullptr)
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Touched(*other.gameObject()); });
}

void Level172::LateUpdate() {
    if (!canvas || !cat1 || !cat2) return;
    const float w = canvas->rect().width;
    auto follow = [w](RectTransform& leader, RectTransform& twin) {
        // With a canvas 1080 wide, a leader at -539 puts the twin at -1619, still out of sight on
        // the left. At -541, past the edge at -540, the twin jumps to 539 on the right.
        const float x = leader.anchoredPosition().x;
        twin.SetAnchoredPosition({x < -w / 2.0f ? x + w : x - w, twin.anchoredPosition().y});
    };
    // If both are held at once, cat1 leads.
    if (cat1Pressing)
        follow(*cat1, *cat2);
    else if (cat2Pressing)
        follow(*cat2, *cat1);
}

void Level172::Touched(GameObject& other) {
    const std::string& name = other.name();
    if (name == "but" || name == "cheese") {
        ++count;
        puzzles::PlayClip(eatSound);
        // Eaten food is switched off, so it counts once and a count of 2 means both are gone.
        other.SetActive(false);
        return;
    }
    if (name != "fish") return;
    if (count == 2) {
        other.SetActive(false);
        puzzles::PlayClip(eatSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        return;
    }
    // Both stay locked through the half second's wait and the failure effect, until Res enables
    // them again.
    for (const Ref<DraggableItem>& drag : {cat1DG, cat2DG})
        if (drag) drag->Disable();
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); }); });
}

void Level172::Res() {
    // The foods come back below, so the count has to start again with them.
    count = 0;
    for (const Ref<GameObject>& food : {but, cheese, fish})
        if (food) food->SetActive(true);
    auto place = [](Transform* t, Vector2 p) {
        if (t) t->SetPosition({p.x, p.y, 0.0f});
    };
    place(cat1.get(), cat1SP);
    place(but ? but->transform() : nullptr, butSP);
    place(cheese ? cheese->transform() : nullptr, cheeseSP);
    place(fish ? fish->transform() : nullptr, fishSP);
    for (const Ref<DraggableItem>& drag : {cat1DG, cat2DG})
        if (drag) drag->Enable();
}

}  // namespace game
