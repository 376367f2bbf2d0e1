#include "rest/services/BLevelApi/Library.h"

template class rest::core::Configuration<rest::BLevelApi::Library>;
template class rest::core::GlobalConfiguration<rest::BLevelApi::Library>;
