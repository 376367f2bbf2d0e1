#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"

namespace rest::BUserApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
UserTagRestControllerApi::~UserTagRestControllerApi() = default;

}  // namespace rest::BUserApi::Api
