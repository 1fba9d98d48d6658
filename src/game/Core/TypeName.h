#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>

namespace Game::Core {

// The full name of a type as written in C++ ("Game::Core::Timer"), for log lines and errors.
inline std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace Game::Core
