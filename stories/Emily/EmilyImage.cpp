/*
 * Switches the face picture between its happy and sad sprites when face is set.
 */
#include "stories/Emily/EmilyImage.h"

#include "engine/ui/Image.h"

namespace game {

void EmilyImage::Smile() {
    if (face) face->SetSprite(faceHappySprite);
}

void EmilyImage::Cry() {
    if (face) face->SetSprite(faceSadSprite);
}

}  // namespace game
