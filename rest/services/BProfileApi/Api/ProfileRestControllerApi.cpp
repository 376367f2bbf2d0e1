#include "rest/services/BProfileApi/Api/ProfileRestControllerApi.h"

namespace rest::BProfileApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
ProfileRestControllerApi::~ProfileRestControllerApi() = default;

}  // namespace rest::BProfileApi::Api
