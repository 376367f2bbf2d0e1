#include "rest/services/BConfigApi/Library.h"

template class rest::core::Configuration<rest::BConfigApi::Library>;
template class rest::core::GlobalConfiguration<rest::BConfigApi::Library>;
