// A rectangle as one GL batch of its four corners, clockwise from the top-left.
#include "shell/draw/rectangle.h"

void rectangle(GLenum primitive, float left, float top, float width, float height, float depth) {
    glBegin(primitive);
    glVertex3f(left, top, depth);
    glVertex3f(left + width, top, depth);
    glVertex3f(left + width, top - height, depth);
    glVertex3f(left, top - height, depth);
    glEnd();
}
