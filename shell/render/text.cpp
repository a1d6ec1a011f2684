// Text as a row of glyph display lists, placed by the shared alignment.
#include "shell/render/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/render/font.h"
#include "shell/render/gl.h"

// Formats a line, adds up its glyph advances, shifts the current matrix by the alignment and calls
// one display list per byte, then restores the matrix and list base.
TextAlign textAlign = TextAlign::Left;

void drawText(const char* format, ...) {
    if (format == nullptr) {
        return;
    }
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    const float width = textWidth(text);
    glPushMatrix();
    if (textAlign == TextAlign::Center) {
        // A width of 3 starts the row at 0.5 - 1.5 = -1, so it ends at 2.
        glTranslatef(0.5f - width / 2, -0.8f, 0.01f);
    } else {
        glTranslatef(0, -0.8f, 0.01f);
    }
    drawGlyphRow(text, fontListBase);
    glPopMatrix();
}

float textWidth(const char* text) {
    float width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        // Where char is signed, a byte above 127 would be a negative index without the cast.
        width += glyphMetrics[static_cast<unsigned char>(*c)].gmfCellIncX;
    }
    return width;
}

void drawGlyphRow(const char* text, std::uint32_t listBase) {
    glPushMatrix();
    glPushAttrib(GL_LIST_BIT);
    glListBase(listBase);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
    glPopMatrix();
}
