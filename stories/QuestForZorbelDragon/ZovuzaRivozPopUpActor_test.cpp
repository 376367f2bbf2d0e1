#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/GameManager.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"
#include "testkit/GameHarness.h"

namespace {

using engine::GameObject;

// A start screen with the partner's end pop-up, closed: image off, panel at scale 0.
void BuildStartScreenWithPartner() {
    auto* actor = GameObject::CreateUI("ZovuzaRivozPopUpActor")->AddComponent<game::ZovuzaRivozPopUpActor>();
    GameObject* popUp = GameObject::CreateUI("EndPopUp", actor->transform());
    popUp->AddComponent<engine::Image>()->SetEnabled(false);
    GameObject::CreateUI("Panel", popUp->transform())->transform()->SetLocalScale(engine::Vector3::zero());
    actor->endPopUp = popUp;
}

bool EndPopUpOpen() {
    GameObject* popUp = GameObject::Find("EndPopUp");
    return popUp && popUp->GetComponent<engine::Image>()->enabled() &&
           popUp->transform()->GetChild(0)->localScale() == engine::Vector3::one();
}

// The core reaches the partner's pop-up through its own interface: after the partner story's end,
// back on the start screen, the end pop-up opens; after another story's end it stays closed.
TEST(ZovuzaRivozPopUpActorTest, TheEndPopUpOpensAfterThePartnerStoryOnly) {
    struct Case {
        game::Story lastPlayed;
        const char* calledFrom;
        bool opens;
    } cases[] = {{game::Story::QuestForZorbelDragon, "StoryCompletedNextLevelPanel", true},
                 {game::Story::QuestForZorbelDragon, "StoryCompletedWheel", true},
                 {game::Story::QuestForZorbelDragon, "HomeButton", false},
                 {game::Story::Joe, "StoryCompletedNextLevelPanel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calledFrom);
        testkit::GameHarness h;
        h.scenes().Register("StartScreen", BuildStartScreenWithPartner);
        game::GameManager& gm = h.Boot();
        gm.SetLastPlayedStory(c.lastPlayed);
        gm.OpenLevel(0, c.calledFrom);
        ASSERT_TRUE(h.WaitForScene("StartScreen"));
        h.Advance(1.0f);  // the check waits 0.2 s, the panel grows in 0.3 s
        EXPECT_EQ(EndPopUpOpen(), c.opens);
    }
}

}  // namespace
