#include "rest/services/BGameApi/Library.h"

template class rest::core::Configuration<rest::BGameApi::Library>;
template class rest::core::GlobalConfiguration<rest::BGameApi::Library>;
