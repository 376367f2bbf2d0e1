// The twelve libraries share one implementation but none of its state or types.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>

#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BLevelApi/Library.h"
#include "rest/services/BProfileApi/Library.h"
#include "rest/services/BUserApi/Library.h"

namespace rest {
namespace {

static_assert(!std::is_same_v<BUserApi::Client::ApiException, BLevelApi::Client::ApiException>);
static_assert(!std::is_base_of_v<BUserApi::Client::ApiException, BLevelApi::Client::ApiException>);
static_assert(!std::is_convertible_v<BUserApi::Client::Configuration*, BLevelApi::Client::IReadableConfiguration*>);
static_assert(std::is_convertible_v<BUserApi::Client::GlobalConfiguration*, BUserApi::Client::IReadableConfiguration*>);

TEST(LibrariesTest, OneLibrarysErrorIsNotCaughtAsAnothers) {
    bool caughtAsLevel = false;
    bool caughtAsUser = false;
    try {
        try {
            throw BUserApi::Client::ApiException(404, "Error calling Get1: ");
        } catch (const BLevelApi::Client::ApiException&) {
            caughtAsLevel = true;
        }
    } catch (const BUserApi::Client::ApiException& e) {
        caughtAsUser = e.ErrorCode() == 404;
    }
    EXPECT_FALSE(caughtAsLevel);
    EXPECT_TRUE(caughtAsUser);

    const BUserApi::Client::ApiResponse<int> response(500, 0, std::string("boom"));
    const std::exception_ptr error = BUserApi::Client::Configuration::DefaultExceptionFactory()("Get1", response);
    EXPECT_THROW(std::rethrow_exception(error), BUserApi::Client::ApiException);
    try {
        std::rethrow_exception(error);
    } catch (const BAuthServer::Client::ApiException&) {
        ADD_FAILURE() << "caught as the auth server's error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error calling Get1: boom");
    }
}

TEST(LibrariesTest, ReplacingOneGlobalConfigurationLeavesTheOthersAlone) {
    using Profile = BProfileApi::Client;
    using User = BUserApi::Client;
    const auto profileBefore = Profile::GlobalConfiguration::Instance();
    const auto userBefore = User::GlobalConfiguration::Instance();
    ASSERT_NE(profileBefore, nullptr);

    auto replacement = std::make_shared<Profile::Configuration>();
    replacement->SetBasePath("https://profile.staging");
    replacement->SetDateTimeFormat("yyyy-MM-dd");
    Profile::GlobalConfiguration::SetInstance(replacement);
    EXPECT_EQ(Profile::GlobalConfiguration::Instance(), replacement);
    EXPECT_EQ(User::GlobalConfiguration::Instance(), userBefore);
    EXPECT_EQ(User::GlobalConfiguration::Instance()->BasePath(), std::string(BUserApi::Library::BaseAddress));
    EXPECT_EQ(BLevelApi::Client::GlobalConfiguration::Instance()->DateTimeFormat(), "o");

    const base::DateTime day(2024, 3, 5, 1, 2, 3, base::DateTimeKind::Utc);
    EXPECT_EQ(Profile::ClientUtils::ParameterToString(day), "2024-03-05");
    EXPECT_EQ(User::ClientUtils::ParameterToString(day), "2024-03-05T01:02:03.0000000Z");
    auto merged = Profile::Configuration::MergeConfigurations(Profile::GlobalConfiguration::Instance(),
                                                              std::make_shared<Profile::Configuration>());
    EXPECT_EQ(merged->BasePath(), std::string(BProfileApi::Library::BaseAddress)) << "a fresh second side has its own address";

    EXPECT_THROW(Profile::GlobalConfiguration::SetInstance(nullptr), core::MissingArgumentError);
    EXPECT_EQ(Profile::GlobalConfiguration::Instance(), replacement);
    Profile::GlobalConfiguration::SetInstance(profileBefore);
    EXPECT_EQ(Profile::GlobalConfiguration::Instance(), profileBefore);
}

TEST(LibrariesTest, GlobalKeysAreSafeToAddWhileOthersMergeAndSwap) {
    using Auth = BAuthServer::Client;
    const auto before = Auth::GlobalConfiguration::Instance();
    auto& global = dynamic_cast<Auth::Configuration&>(*before);
    std::atomic<bool> stop = false;
    std::thread reader([&] {
        while (!stop) {
            auto merged = Auth::Configuration::MergeConfigurations(Auth::GlobalConfiguration::Instance(),
                                                                   std::make_shared<Auth::Configuration>());
            ASSERT_NE(merged->BasePath(), std::nullopt);
        }
    });
    for (int i = 0; i < 200; ++i) {
        global.AddApiKey("k" + std::to_string(i % 7), std::to_string(i));
        Auth::GlobalConfiguration::SetInstance(i % 2 ? before : std::make_shared<Auth::Configuration>());
    }
    stop = true;
    reader.join();
    Auth::GlobalConfiguration::SetInstance(before);
    EXPECT_EQ(global.ApiKey()->Count(), 7u);
}

struct CountingPolicy : core::AsyncRetryPolicy {
    base::Task<core::RetryOutcome> ExecuteAndCaptureAsync(std::function<base::Task<net::HttpResponseMessage>()> send) override {
        co_return core::RetryOutcome{true, co_await send(), nullptr};
    }
};

TEST(LibrariesTest, RetrySlotsBelongToOneLibrary) {
    EXPECT_EQ(BLevelApi::Client::RetryConfiguration::GetAsyncRetryPolicy(), nullptr);
    auto policy = std::make_shared<CountingPolicy>();
    BLevelApi::Client::RetryConfiguration::SetAsyncRetryPolicy(policy);
    EXPECT_EQ(BLevelApi::Client::RetryConfiguration::GetAsyncRetryPolicy(), policy);
    EXPECT_EQ(BLevelApi::Client::RetryConfiguration::GetRetryPolicy(), nullptr);
    EXPECT_EQ(BUserApi::Client::RetryConfiguration::GetAsyncRetryPolicy(), nullptr);
    BLevelApi::Client::RetryConfiguration::SetAsyncRetryPolicy(nullptr);
    EXPECT_EQ(BLevelApi::Client::RetryConfiguration::GetAsyncRetryPolicy(), nullptr);
}

}  // namespace
}  // namespace rest
