#pragma once

// OpenGL 3.3 core without a loader: the build defines GL_GLEXT_PROTOTYPES and links libOpenGL.
#include <GL/glcorearb.h>
