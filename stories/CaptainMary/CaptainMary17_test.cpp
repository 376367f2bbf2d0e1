#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "content/Solutions.h"
#include "stories/CaptainMary/CaptainMary17.h"
#include "testkit/core/ScriptRunner.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

TEST_F(CaptainMaryLevelTest, Mary17KicksAndShotsBothWaysBeatTheFourWaves) {
    Open(17);
    auto& level = testkit::LevelOf<game::CaptainMary17>();
    std::string error;
    EXPECT_TRUE(testkit::PlayScript(h, *content::SolutionOf("CaptainMary17"), 200.0f, &error)) << error;
    (void)level;
}

}  // namespace
