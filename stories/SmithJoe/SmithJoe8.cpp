/*
 * Tracks in placeds which piece's content each place holds. Start wires the events and fills the
 * lists the trigger handlers index; entering a free place records the content, leaving clears it,
 * and LateUpdate keeps recorded contents over their places. Once isWin holds, the shelf slides and
 * door1 starts taking presses, and its press wins the level. The vase and book handlers touch none
 * of that state.
 */
#include "stories/SmithJoe/SmithJoe8.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe8::Start() {
    for (const Ref<DraggableItem>& item : puzzles) {
        if (!item) continue;
        Ref<DraggableItem> dragged = item;
        item->DragStartedEvent.AddListener([this, dragged] {
            if (!dragged) return;
            // The frame goes last, after the piece, so the dragged piece tops its other siblings
            // but stays beneath the frame.
            dragged->transform()->SetAsLastSibling();
            if (frame) frame->transform()->SetAsLastSibling();
        });
    }
    vase->onPress.AddListener(this, &SmithJoe8::OnVase);
    book1->onPress.AddListener(this, &SmithJoe8::OnBook);
    door1->onPress.AddListener(this, &SmithJoe8::OnDoor);
    // One empty slot per place, because the handlers index placeds with what PlaceOf returns.
    // pieceContents is filled in step with pieces, so one index means the same piece in both.
    placeds.assign(places.size(), Ref<GameObject>());
    pieceContents.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieceContents.push_back(level::ChildObject(pieces[i]->transform()->asRect(), 0));
        if (auto* drag = pieces[i]->GetComponent<DraggableItem>()) {
            Ref<Image> image = pieces[i]->GetComponent<Image>();
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [image] {
                if (image) image->SetNativeSize();
            });
        }
        pieces[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnPieceEnter(i, other); });
        pieces[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) { OnPieceExit(i, other); });
    }
}

int SmithJoe8::PlaceOf(const Collider2D& other) const {
    if (other.name().find("place") == std::string::npos) return -1;
    for (std::size_t k = 0; k < places.size(); ++k)
        if (places[k].get() == other.gameObject()) return static_cast<int>(k);
    return -1;
}

// Place k must hold content k: with content 1 in place 0 it returns false at k = 0. Fewer than
// three places or contents is never a win.
bool SmithJoe8::isWin() const {
    for (std::size_t k = 0; k < 3; ++k)
        if (k >= placeds.size() || k >= pieceContents.size() || !placeds[k] || placeds[k] != pieceContents[k]) return false;
    return true;
}

void SmithJoe8::OnPieceEnter(std::size_t piece, Collider2D& other) {
    if (other.name().find("place") == std::string::npos) return;
    pieces[piece]->transform()->SetLocalRotation(Quaternion::identity());
    const int k = PlaceOf(other);
    if (k < 0) return;
    // First come keeps the place: a piece entering a taken one is straightened but not recorded.
    if (!placeds[k]) {
        placeds[k] = pieceContents[piece];
        AudioManager::PlaySnap();
    }
    if (!isWin()) return;
    for (const Ref<TriggerEmitter>& p : pieces)
        if (p) p->SetEnabled(false);
    // The door takes presses 1.5 seconds after the last piece lands: 0.5 of waiting, then 1.0 of
    // sliding.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(shelfSlideAudio, false);
        Tweens::AnchorPos(shelf.get(), shelfTarget->anchoredPosition(), 1.0f).OnComplete([this] { door1->interactable = true; });
    });
}

void SmithJoe8::OnPieceExit(std::size_t piece, Collider2D& other) {
    const int k = PlaceOf(other);
    if (k < 0 || !placeds[k] || placeds[k] != pieceContents[piece]) return;
    GameObject* content = placeds[k].get();
    placeds[k] = nullptr;
    // The content is a child of its piece, so local zero puts it back on the piece that left.
    content->transform()->SetLocalPosition(Vector3::zero());
}

// Repeated every frame, since a content would otherwise move along with its dragged parent.
void SmithJoe8::LateUpdate() {
    for (std::size_t k = 0; k < placeds.size() && k < places.size(); ++k)
        if (placeds[k] && places[k]) placeds[k]->transform()->SetPosition(places[k]->transform()->position());
}

void SmithJoe8::OnVase() {
    // The visible crack is the only record of the first press; the next one breaks the vase.
    if (!level::Shown(crack)) {
        level::Show(crack, true);
        return;
    }
    ExtensionMethods::Play(vazoBreakAudio, false);
    vase->gameObject()->SetActive(false);
    for (const Ref<GameObject>& piece : vase2) level::Show(piece, true);
}

void SmithJoe8::OnBook() {
    ExtensionMethods::Play(bookOpenAUdio, false);
    book1->gameObject()->SetActive(false);
    for (const Ref<GameObject>& page : book2) level::Show(page, true);
}

void SmithJoe8::OnDoor() {
    ExtensionMethods::Play(doorOpenAudio, false);
    ExtensionMethods::ReplaceWith(door1->gameObject(), door2.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
