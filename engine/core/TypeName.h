#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// Readable class name of a type or of an object's dynamic type ("engine::Transform").
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeNameOf(const T& value) {
    return TypeName(typeid(value));
}

}  // namespace engine
