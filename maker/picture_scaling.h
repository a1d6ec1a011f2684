// A picture brought to a puzzle's size: each cell the average of the pixels it covers.
#pragma once

#include <cstdint>
#include <vector>

#include "maker/picture_file.h"

// One cell's colour, each channel 0 to 255, over a white ground.
struct CellColor {
    double red;
    double green;
    double blue;
};

// The picture at width x height cells, row-major: every cell is the average of the part of the
// picture it covers, partly covered pixels counted by the share they lie in it (area
// averaging), transparent pixels counted as the white ground they show. Sizes from 1 up.
std::vector<CellColor> averageCells(const RgbaPicture& picture, std::int32_t width,
                                    std::int32_t height);

// The size a picture takes when only one side is given (the other 0): the other side keeps the
// picture's aspect, rounded, at least 1. Neither given: the longer side becomes `longer`.
void puzzleSizeOf(const RgbaPicture& picture, std::int32_t& width, std::int32_t& height,
                  std::int32_t longer);
