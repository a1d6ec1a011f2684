// The one place that picks the OpenGL and GLU headers for this platform.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
#include <GL/glu.h>
