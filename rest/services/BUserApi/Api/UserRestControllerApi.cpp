#include "rest/services/BUserApi/Api/UserRestControllerApi.h"

namespace rest::BUserApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
UserRestControllerApi::~UserRestControllerApi() = default;

}  // namespace rest::BUserApi::Api
