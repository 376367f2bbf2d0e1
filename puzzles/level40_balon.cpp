#include "puzzles/level40_balon.h"

#include "puzzles/Level40.h"

namespace game {

void level40_balon::OnTriggerEnter2D(Collider2D&) {
    if (Level40) Level40->Bom();
}

}  // namespace game
