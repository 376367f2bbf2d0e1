/*
 * Runs a race between the player and a crawling baby. Start listens to the triggers of the blocks
 * and the baby, and Update moves the baby towards the nearest entry of blocks until the level is
 * decided. Boxed takes a block out of that list and wins on the third; Caught loses and restarts.
 * Both outcomes set over, which stops the crawl and makes later trigger hits do nothing.
 */
#include "stories/Family/Family3.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family3::Start() {
    if (!blocks.empty()) closestBlock = blocks.front();
    for (const Ref<RectTransform>& block : blocks) {
        if (!block) continue;
        if (auto* emitter = block->gameObject()->GetComponent<TriggerEmitter>()) {
            // The event passes only the other collider, so each listener captures its own block to
            // tell Boxed which one went in.
            RectTransform* b = block.get();
            emitter->OnTriggerEnter2d.AddListener([this, b](Collider2D& other) { Boxed(b, other); });
        }
    }
    if (baby)
        if (auto* emitter = baby->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Family3::Caught);
}

void Family3::Update() {
    if (over || !baby) return;
    const Vector2 from = baby->anchoredPosition();
    for (const Ref<RectTransform>& block : blocks) {
        if (!block) continue;
        // The comparison is strict, so a tie keeps the present target. From the scene's start at
        // (-380, -760), block1 is about 700 away, block2 826 and block3 1033, so the baby sets off
        // for block1.
        if (!closestBlock || (block->anchoredPosition() - from).magnitude() < (closestBlock->anchoredPosition() - from).magnitude())
            closestBlock = block;
    }
    if (!closestBlock) return;
    baby->SetAnchoredPosition(Vector2::MoveTowards(from, closestBlock->anchoredPosition(), babySpeed * Time::deltaTime()));
}

void Family3::Boxed(RectTransform* block, Collider2D& other) {
    if (over || other.gameObject()->name() != "boxTrig") return;
    auto it = std::find_if(blocks.begin(), blocks.end(), [block](const Ref<RectTransform>& b) { return b.get() == block; });
    // A boxed block has already left the list, so a repeated hit cannot count it twice.
    if (it == blocks.end()) return;
    blocks.erase(it);
    if (auto* emitter = block->gameObject()->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
    if (auto* drag = block->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::Play(boxAudio, false);
    Tweens::Move(block, other.transform()->position(), 0.5f);
    Tweens::Scale(block, 0.0f, 0.5f);
    ++count;
    if (count == 3) {
        over = true;
        if (momHead) momHead->SetSprite(momHeadHappy);
        if (momBody) momBody->SetSprite(momBodyHappy);
        level::Win(transform(), 1.0f);
    } else {
        // The old target may be the block just removed; if kept, the baby could go on crawling
        // after it into the box.
        closestBlock = blocks.empty() ? Ref<RectTransform>() : blocks.front();
    }
}

void Family3::Caught(Collider2D& other) {
    if (over || other.gameObject()->name().find("block") == std::string::npos) return;
    over = true;
    for (const Ref<RectTransform>& block : blocks)
        if (auto* drag = block ? block->gameObject()->GetComponent<DraggableItem>() : nullptr) drag->Disable();
    RectTransform* caught = other.gameObject()->rectTransform();
    if (!caught) return;
    caught->SetAsLastSibling();
    ExtensionMethods::Play(yutAudio, false);
    if (babyMouth) Tweens::Move(caught, babyMouth->position(), 1.0f);
    // The restart waits until the one-second swallow has been shown.
    Tweens::Scale(caught, 0.0f, 1.0f).OnComplete([this] { level::Restart(*this, resetted); });
}

}  // namespace game
