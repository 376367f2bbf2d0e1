/*
 * Sorts coloured portions between tubes, where each tube's first three children are its slots from
 * the bottom up and a slot's alpha tells whether it is filled. Update tilts the tube being
 * dragged, and its contact with another tube's emitter makes Pour move one portion. Pour ends by
 * calling CheckSuccess, which starts the win once no tube fails its test.
 */
#include "puzzles/Level233.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Image* TubeSlot(const Transform& tube, int index) {
    return index < tube.childCount() ? tube.GetChild(index)->GetComponent<Image>() : nullptr;
}

// A missing slot reads as empty, so callers need no null check of their own.
float SlotAlpha(const Image* slot) { return slot ? slot->color().a : 0.0f; }

std::string SlotPicture(const Image* slot) { return slot ? slot->sprite().name() : std::string(); }

bool TubeUpright(const Transform& t) {
    // The dot product is the cosine of half the angle between the rotations. Upright gives 1,
    // while the 15 degree tilt gives cos 7.5, about 0.991, and falls below the limit.
    return Quaternion::Dot(t.rotation(), Quaternion::identity()) > 0.999999f;
}

}  // namespace

void Level233::Start() {
    for (int i = 0; i < static_cast<int>(tEmitters.size()); ++i) {
        if (!tEmitters[i]) continue;
        tEmitters[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            auto* tube = other.GetComponent<DraggableItem>();
            // Contacts by resting tubes are ignored, and so is one made before Update has tilted
            // the dragged tube.
            if (!tube || !tube->dragging || TubeUpright(*tube->transform())) return;
            Pour(*tube, i);
        });
    }
}

void Level233::Update() {
    for (const Ref<DraggableItem>& tube : tubes) {
        if (!tube) continue;
        if (tube->dragging) {
            tube->transform()->SetAsLastSibling();
            tube->transform()->SetRotation(Quaternion::Euler(0, 0, -15.0f));
        } else {
            tube->transform()->SetRotation(Quaternion::identity());
        }
    }
}

bool Level233::IsFull(const Transform& tube) const {
    for (int s = 0; s < 3; ++s)
        if (SlotAlpha(TubeSlot(tube, s)) <= 0.5f) return false;
    return true;
}

void Level233::Pour(DraggableItem& from, int to) {
    if (to >= static_cast<int>(tEmitters.size()) || !tEmitters[to]) return;
    const Transform& target = *tEmitters[to]->transform();
    // This must come before the source slot is cleared, or pouring into a full tube would destroy
    // the portion.
    if (IsFull(target)) return;
    Image* top = nullptr;
    // Searching from slot 2 down takes the uppermost portion, so the lower ones stay out of reach
    // until it has gone.
    for (int s = 2; s >= 0 && !top; --s)
        if (Image* slot = TubeSlot(*from.transform(), s); slot && SlotAlpha(slot) != 0.0f) top = slot;
    if (!top) return;
    top->SetColor(Color(1, 1, 1, 0));
    // Clearing the colour leaves the sprite in place, so its name still tells which portion was
    // taken.
    const std::string name = SlotPicture(top);
    const std::vector<Sprite>& sprites = name.find("blue") != std::string::npos  ? blueSprites
                                         : name.find("red") != std::string::npos ? redSprites
                                                                                 : yellowSprites;
    // The lowest empty slot receives the portion, and the break keeps it to one per pour. The
    // sprite is chosen by slot number: a blue portion landing in slot 1 gets blueSprites[1].
    for (int s = 0; s < 3; ++s) {
        Image* slot = TubeSlot(target, s);
        if (!slot || SlotAlpha(slot) > 0.5f) continue;
        puzzles::PlayClip(ses);
        slot->SetColor(Color(1, 1, 1, 1));
        if (s < static_cast<int>(sprites.size())) slot->SetSprite(sprites[s]);
        break;
    }
    CheckSuccess();
}

void Level233::CheckSuccess() {
    for (int t = 0; t < static_cast<int>(tubes.size()); ++t) {
        if (!tubes[t]) return;
        const Transform& tube = *tubes[t]->transform();
        const Image* bottom = TubeSlot(tube, 0);
        const std::string picture = SlotPicture(bottom);
        std::string kind = "white";
        // Alpha is tested before the name because an emptied slot keeps its old sprite and would
        // otherwise still pass for a colour.
        if (SlotAlpha(bottom) <= 0.5f) kind = "0";
        else if (picture.find("blue") != std::string::npos) kind = "blue";
        else if (picture.find("red") != std::string::npos) kind = "red";
        else if (picture.find("yellow") != std::string::npos) kind = "yellow";
        Debug::Log("tube" + std::to_string(t) + "  0: " + kind);
        for (int s = 1; s <= 2; ++s) {
            const Image* slot = TubeSlot(tube, s);
            Debug::Log("tube" + std::to_string(t) + "  a: " + std::to_string(SlotAlpha(slot)) + "  " + std::to_string(s) +
                       ": " + SlotPicture(slot));
            const bool fails = kind == "0" ? SlotAlpha(slot) >= 0.5f : SlotPicture(slot).find(kind) == std::string::npos;
            if (fails) return;
        }
    }
    // A pour after the win must not start it again: the attempt decides once.
    puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
}

}  // namespace game
