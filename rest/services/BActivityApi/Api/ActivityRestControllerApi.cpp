#include "rest/services/BActivityApi/Api/ActivityRestControllerApi.h"

namespace rest::BActivityApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
ActivityRestControllerApi::~ActivityRestControllerApi() = default;

}  // namespace rest::BActivityApi::Api
