#include "rest/services/BCrossPromotionApi/Library.h"

template class rest::core::Configuration<rest::BCrossPromotionApi::Library>;
template class rest::core::GlobalConfiguration<rest::BCrossPromotionApi::Library>;
