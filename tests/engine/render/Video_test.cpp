/*
 * Checks how a video player moves between idle, prepared and playing, and what stops it. The
 * fixture writes placeholder files and builds players whose events feed one counter and one error
 * list. Tests then step the harness frame by frame, since preparation is counted in frames, and
 * compare the player's state with those records.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/VideoPlayer.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class VideoTest : public testing::Test {
protected:
    int prepared = 0;
    std::vector<std::string> errors;
    // Declared last, so destroyed first: the counter and list that the listeners write to outlive
    // it.
    testkit::EngineHarness h;

    std::string File(const char* name) {
        auto path = h.dataPath() / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a player gets the path.
        std::ofstream(path) << "not really a video";
        return path.string();
    }
    VideoPlayer* Player(std::string url) {
        auto* v = GameObject::Create("promo")->AddComponent<VideoPlayer>();
        v->SetUrl(std::move(url));
        v->prepareCompleted.AddListener([this](VideoPlayer&) { ++prepared; });
        v->errorReceived.AddListener([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
        return v;
    }
};

TEST_F(VideoTest, PreparesAfterTheConfiguredFramesThenPlaysIntoItsTexture) {
    VideoPlayer::SetPrepareFrames(3);
    VideoPlayer* v = Player(File("clip.mp4"));
    v->Prepare();
    h.Steps(2);
    // With 3 frames set and 2 gone, a restart here would leave the player unprepared after the
    // next step.
    v->Prepare();  // already under way: no second preparation
    EXPECT_FALSE(v->isPrepared());
    EXPECT_FALSE(v->texture());
    h.Step();
    EXPECT_TRUE(v->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(v->texture());
    EXPECT_FALSE(v->isPlaying());

    v->Play();
    EXPECT_TRUE(v->isPlaying());
    h.Steps(100);
    EXPECT_TRUE(v->isPlaying());
    v->Stop();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_FALSE(v->isPrepared());
    EXPECT_FALSE(v->texture());

    v->targetTexture = Texture::Create("promoTarget", 320, 480);
    VideoPlayer::SetPrepareFrames(0);
    v->Play();
    EXPECT_TRUE(v->isPlaying()) << "with no frames to wait, play prepares at once";
    EXPECT_EQ(v->texture(), v->targetTexture);
    // One from the first preparation, one from this Play; stopping in between adds none.
    EXPECT_EQ(prepared, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoTest, ASourceThatCannotBeReadRaisesAnErrorAndNeverPrepares) {
    struct Case {
        std::string url, error;
    };
    const Case cases[] = {
        {(h.dataPath() / "missing.mp4").string(), "cannot read video file"},
        {"file://" + (h.dataPath() / "missing.mp4").string(), "cannot read video file"},
        {"https://example.com/clip.mp4", "only local video files"},
        {"", "no video file set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each case so the size check sees one player's errors; `prepared` runs on, so
        // its zero below covers all the cases.
        errors.clear();
        VideoPlayer* v = Player(c.url);
        v->Play();
        h.Steps(10);
        EXPECT_FALSE(v->isPrepared());
        EXPECT_FALSE(v->isPlaying());
        // Ten frames give one error, not one a frame; the assert also guards errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "cannot read video file"));

    VideoPlayer* v = Player("file://" + File("there.mp4"));
    v->Prepare();
    h.Steps(2);
    EXPECT_TRUE(v->isPrepared()) << "a file:// address names a local file";
}

TEST_F(VideoTest, ChangingTheSourceOrGoingDarkStops) {
    VideoPlayer::SetPrepareFrames(1);
    VideoPlayer* v = Player(File("a.mp4"));
    v->Play();
    h.Step();
    ASSERT_TRUE(v->isPlaying());
    v->SetUrl(File("b.mp4"));
    EXPECT_FALSE(v->isPlaying());
    EXPECT_FALSE(v->isPrepared());

    v->Prepare();
    v->gameObject()->SetActive(false);
    h.Steps(3);
    // The 1 is from a.mp4; had b.mp4 finished within these three frames, it would be 2.
    EXPECT_EQ(prepared, 1) << "a preparation dropped when the player went dark completes nothing";
    v->gameObject()->SetActive(true);
    EXPECT_FALSE(v->isPrepared());
}

}  // namespace
