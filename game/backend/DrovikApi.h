#pragma once
// The backend session facade: it owns the session's services for the run, starts the session
// once (client factory, login, then the services' clients and their first reads) and hands the
// services to the rest of the game. Nothing waits for start-up: until a login has succeeded the
// services answer with a warning. A login that failed is tried again later in the run, at the
// next level won at the latest. Main thread; every engine run starts it fresh.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"

namespace game {

class AuthService;
class ProgressService;
class LoggerService;
class ProfileService;
class UserTagService;

class DrovikApi : public std::enable_shared_from_this<DrovikApi> {
public:
    // Starts the session once; later calls, with any id, do nothing. A missing or blank id is
    // logged and refused (ArgumentError "GameId is required").
    static void Init(const std::optional<std::string>& gameId);

    static AuthService* AuthenticationService();
    static ::game::ProgressService* ProgressService();
    static ::game::LoggerService* LoggerService();
    static ::game::ProfileService* ProfileService();
    static ::game::UserTagService* UserTagService();

    static bool IsServicesCreated();
    // Raised once the services are ready after a successful login; a later subscriber is not called.
    static base::Event<>& ServicesCreated();

    // Tries the login again when start-up's login (or an earlier retry) ended without one; does
    // nothing while a login runs, once logged in, or before start-up reached the login.
    static void RetryLogin();

    DrovikApi();
    DrovikApi(const DrovikApi&) = delete;
    DrovikApi& operator=(const DrovikApi&) = delete;

private:
    static DrovikApi& GetInstance();
    static base::Task<> InitInternalAsync(std::string gameId);
    base::Task<> InitAsync(std::string gameId);
    // The login, then the services; false when no login was had.
    base::Task<bool> LoginAndCreateServices();
    base::Task<> RetryLoginAsync();
    void InitServicesAfterAuthentication();

    std::shared_ptr<AuthService> _authService;
    std::shared_ptr<::game::ProgressService> _progressService;
    std::shared_ptr<::game::LoggerService> _loggerService;
    std::shared_ptr<::game::ProfileService> _profileService;
    std::shared_ptr<::game::UserTagService> _userTagService;
    bool _isServicesCreated = false;
    // The login client exists and the last login ended without a token.
    bool _loginFailed = false;
    bool _loginRunning = false;
};

}  // namespace game
