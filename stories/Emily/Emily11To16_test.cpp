#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "stories/Emily/EmilyImage.h"
#include "stories/Emily/EmilyKit.h"
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

// ---- EmilyImage: the face

// Smile and cry switch the face back and forth; a switcher without a face does nothing.
TEST_F(EmilyLevelTest, EmilyImageSmilesAndCries) {
    Open(1);
    auto* parent = engine::GameObject::CreateUI("Faces");
    game::EmilyImage* face = game::emily::Face(parent->transform(), {0, 0}, {200, 240});
    h.Step();
    face->Smile();
    EXPECT_EQ(face->face->sprite().name(), "emily_happy");
    face->Cry();
    EXPECT_EQ(face->face->sprite().name(), "emily_sad");
    face->Smile();
    EXPECT_EQ(face->face->sprite().name(), "emily_happy");
    face->face = nullptr;
    face->Cry();
}

}  // namespace
