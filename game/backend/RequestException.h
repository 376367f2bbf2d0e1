#pragma once
// A request of the plain REST client that the server refused: the answer's body and status.
#include <stdexcept>
#include <string>

namespace game::DrovikApiClient {

class RequestException : public std::runtime_error {
public:
    RequestException(const std::string& message, int statusCode) : std::runtime_error(message), _statusCode(statusCode) {}
    int StatusCode() const { return _statusCode; }

private:
    int _statusCode;
};

}  // namespace game::DrovikApiClient
