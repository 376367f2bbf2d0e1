#include "rest/services/BActivityApi/Library.h"

template class rest::core::Configuration<rest::BActivityApi::Library>;
template class rest::core::GlobalConfiguration<rest::BActivityApi::Library>;
