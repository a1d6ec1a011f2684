// The background texture: uploaded once, drawn as one big repeating square every frame.
#include "shell/render/background.h"

#include <cmath>
#include <cstdlib>

#include "shell/render/gl.h"

TgaImage backgroundImage;

namespace {

std::string backgroundFile = "backgr.tga";

}  // namespace

void setBackgroundFile(const std::string& path) {
    backgroundFile = path;
}

bool loadBackground() {
    backgroundImage.textureId = 0;
    if (!loadTga(backgroundImage, backgroundFile.c_str())) {
        return false;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    backgroundImage.textureId = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool hasAlpha = backgroundImage.bitsPerPixel == 32;
    // Rows are packed tightly; GL's default would expect each row padded to four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, hasAlpha ? 4 : 3, static_cast<GLsizei>(backgroundImage.width),
                 static_cast<GLsizei>(backgroundImage.height), 0, hasAlpha ? GL_RGBA : GL_RGB,
                 GL_UNSIGNED_BYTE, backgroundImage.pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    std::free(backgroundImage.pixels);
    backgroundImage.pixels = nullptr;
    return true;
}

namespace {

// The square's half edge, and the units one repeat of the picture spans.
constexpr float halfSide = 20.0f;
constexpr float repeatUnits = 8.0f;

// Half the width the current projection shows one unit behind the current model-view's plane,
// where the background lies: a window wider than the square's 40 units would show black sides.
float shownHalfWidth() {
    GLdouble modelView[16];
    GLdouble projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const double distance = 1.0 - modelView[14];
    return static_cast<float>(distance / projection[0]);
}

}  // namespace

void drawBackground() {
    // Widened by whole repeats on each side, so that the left edge's texture coordinate, which
    // everything drawn after it keeps, picks the same texel as 0 does.
    const float beyond = std::ceil((shownHalfWidth() - halfSide) / repeatUnits);
    const float repeats = beyond > 0.0f ? beyond : 0.0f;
    const float halfWidth = halfSide + repeats * repeatUnits;
    const float leftRepeat = 0.0f - repeats;
    const float rightRepeat = 5.0f + repeats;
    glPushMatrix();
    glTranslatef(0, 0, -1);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, backgroundImage.textureId);
    glBegin(GL_QUADS);
    glTexCoord2f(leftRepeat, 0);
    glVertex3f(-halfWidth, -halfSide, 0);
    glTexCoord2f(rightRepeat, 0);
    glVertex3f(halfWidth, -halfSide, 0);
    glTexCoord2f(rightRepeat, 5);
    glVertex3f(halfWidth, halfSide, 0);
    glTexCoord2f(leftRepeat, 5);
    glVertex3f(-halfWidth, halfSide, 0);
    glEnd();
    glPopMatrix();
}
