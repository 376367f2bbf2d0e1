#include "rest/services/BAuthServer/Api/UserRestControllerApi.h"

namespace rest::BAuthServer::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
UserRestControllerApi::~UserRestControllerApi() = default;

}  // namespace rest::BAuthServer::Api
