#include "rest/services/BConfigApi/Api/GameConfigRestControllerApi.h"

namespace rest::BConfigApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
GameConfigRestControllerApi::~GameConfigRestControllerApi() = default;

}  // namespace rest::BConfigApi::Api
