/*
 * Carries achievement calls to the platform plugin, replacing each type with its console id first.
 * The plugin's answers are not handled where they arrive but queued through ThreadDispatcher, and
 * logging and the caller's callback run from there. A type without an id is answered at once with
 * false and never reaches the plugin.
 */
#include "game/achievements/AndroidAchievementService.h"

#include "base/Format.h"
#include "base/Log.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/PlatformAchievements.h"
#include "platform/Services.h"

namespace game {

namespace {

// Looks the plugin up on each call, so no reference to it is kept here.
platform::PlatformAchievements& Platform() { return platform::Services::Get<platform::PlatformAchievements>(); }

// Null, with a warning, for an achievement the console has no id for.
const std::string* IdOf(AchievementType type) {
    const auto& ids = AndroidAchievementService::GpgsIdsMap();
    auto it = ids.find(type);
    if (it != ids.end()) return &it->second;
    base::Log::Warning(base::Format("[Achievements][Android] ID bulunamadi: {0}", AchievementName(type)));
    return nullptr;
}

}  // namespace

// Built on the first call and kept for the rest of the process, which is why IdOf can hand out
// pointers into it. An achievement added to the enum needs an entry here as well, or its unlocks
// are answered with false.
const std::map<AchievementType, std::string>& AndroidAchievementService::GpgsIdsMap() {
    static const std::map<AchievementType, std::string> ids = {
        {AchievementType::FirstStep, "CgkIyMb8qdoZEAIQAQ"},          {AchievementType::HintlessHero, "CgkIyMb8qdoZEAIQAg"},
        {AchievementType::FirstHint, "CgkIyMb8qdoZEAIQAw"},          {AchievementType::HintCurious, "CgkIyMb8qdoZEAIQBA"},
        {AchievementType::HintAddict, "CgkIyMb8qdoZEAIQBQ"},         {AchievementType::HintMaster, "CgkIyMb8qdoZEAIQBg"},
        {AchievementType::HintCollector, "CgkIyMb8qdoZEAIQBw"},      {AchievementType::HintGatherer, "CgkIyMb8qdoZEAIQCA"},
        {AchievementType::FirstChapterDone, "CgkIyMb8qdoZEAIQCQ"},   {AchievementType::HalfwayThere, "CgkIyMb8qdoZEAIQCg"},
        {AchievementType::AdventureContinues, "CgkIyMb8qdoZEAIQCw"}, {AchievementType::ChapterHunter, "CgkIyMb8qdoZEAIQDA"},
        {AchievementType::StoryBegins, "CgkIyMb8qdoZEAIQDQ"},        {AchievementType::StoryFollower, "CgkIyMb8qdoZEAIQDg"},
        {AchievementType::StoryHunter, "CgkIyMb8qdoZEAIQDw"},        {AchievementType::StoryExpert, "CgkIyMb8qdoZEAIQEA"},
        {AchievementType::StoryLegend, "CgkIyMb8qdoZEAIQEQ"},        {AchievementType::CoinSaver, "CgkIyMb8qdoZEAIQEg"},
        {AchievementType::CoinCollector, "CgkIyMb8qdoZEAIQEw"},      {AchievementType::CoinRich, "CgkIyMb8qdoZEAIQFA"}};
    return ids;
}

// Activates the platform before asking it to sign in. It returns without waiting for the sign-in,
// whose result arrives later through the callback.
void AndroidAchievementService::Init() {
    Platform().SetDebugLogEnabled(true);
    Platform().Activate();
    // Captures a copy of _authenticated instead of this, so the late answer does not go through
    // the service object.
    Platform().Authenticate([authenticated = _authenticated](platform::SignInStatus status) {
        // Moves the result over to the dispatcher, so the flag is written there and not on
        // whichever thread the plugin answers from.
        ThreadDispatcher::AddAction([authenticated, status] {
            *authenticated = status == platform::SignInStatus::Success;
            base::Log::Info(base::Format("[Achievements][Android] GPGS auth status: {0}", platform::ToString(status)));
            if (status != platform::SignInStatus::Success)
                base::Log::Warning(
                    "[Achievements][Android] Giris basarisiz. Gercek sebep icin native GPGS/GMS loglarina bakin "
                    "(logcat filtresi: SignInPerformer / games / gms). En sik sebep: SHA-1 / DEVELOPER_ERROR (code 10).");
        });
    });
}

// Reports the achievement as fully complete, 100.0 percent, rather than adding steps. When the id
// is missing, done runs before this method returns, so callers must be ready for an immediate
// answer.
void AndroidAchievementService::Unlock(AchievementType type, Done done) {
    const std::string* id = IdOf(type);
    if (!id) {
        if (done) done(false);
        return;
    }
    // type and done are captured by value because the answer can come after this call has
    // returned.
    Platform().ReportProgress(*id, 100.0, [type, done](bool success) {
        ThreadDispatcher::AddAction([type, done, success] {
            base::Log::Info(base::Format("[Achievements][Android] Unlock {0} -> {1}", AchievementName(type), success));
            if (done) done(success);
        });
    });
}

// Passes steps on unchanged and answers in the same way as Unlock: at once with false when there
// is no id, otherwise through the dispatcher.
void AndroidAchievementService::Increment(AchievementType type, int steps, Done done) {
    const std::string* id = IdOf(type);
    if (!id) {
        if (done) done(false);
        return;
    }
    Platform().Increment(*id, steps, [type, steps, done](bool success) {
        ThreadDispatcher::AddAction([type, steps, done, success] {
            base::Log::Info(
                base::Format("[Achievements][Android] Increment {0} +{1} -> {2}", AchievementName(type), steps, success));
            // done may be empty, as when AchievementManager::Increment calls without one, and
            // calling an empty std::function would throw.
            if (done) done(success);
        });
    });
}

// Opens the platform's own screen without looking at the sign-in result first.
void AndroidAchievementService::ShowUI() { Platform().ShowAchievementsUI(); }

}  // namespace game
