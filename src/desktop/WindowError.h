#pragma once

#include <stdexcept>

namespace Desktop {

// The window or its OpenGL 3.3 context could not be made; the text is the platform's reason.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Desktop
