/*
 * Watches how far the skirt has moved from its starting place and, once it is past the threshold,
 * settles the win and plays it out in timed steps.
 */
#include "puzzles/Level147.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level147::Start() {
    if (etek) etekStartPos = etek->anchoredPosition();
}

void Level147::Update() {
    if (over || !etek) return;
    if (Vector2::Distance(etek->anchoredPosition(), etekStartPos) <= threshold) return;
    // Set before the wait, so that Update cannot schedule a second win and bringing the skirt back
    // changes nothing.
    over = true;
    puzzles::Commit();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (boi) boi->SetSprite(boiHappi);
        puzzles::PlayClip(sevinSes);
        puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
