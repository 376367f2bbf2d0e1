#include "rest/services/BCrossPromotionApi/Api/CrossPromotionRestControllerV2Api.h"

namespace rest::BCrossPromotionApi::Api {

// The class's key function: its methods and its table of them are made here alone, not in every
// source that makes an endpoint of the class.
CrossPromotionRestControllerV2Api::~CrossPromotionRestControllerV2Api() = default;

}  // namespace rest::BCrossPromotionApi::Api
