// The background texture: uploaded once, drawn as one big repeating square every frame.
#include "shell/render/background.h"

#include <cstdlib>

#include "shell/render/gl.h"

TgaImage backgroundImage;

bool loadBackground() {
    backgroundImage.textureId = 0;
    if (!loadTga(backgroundImage, "backgr.tga")) {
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

void drawBackground() {
    glPushMatrix();
    glTranslatef(0, 0, -1);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, backgroundImage.textureId);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-20, -20, 0);
    glTexCoord2f(5, 0);
    glVertex3f(20, -20, 0);
    glTexCoord2f(5, 5);
    glVertex3f(20, 20, 0);
    glTexCoord2f(0, 5);
    glVertex3f(-20, 20, 0);
    glEnd();
    glPopMatrix();
}
