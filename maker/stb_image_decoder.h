// The one door to stb_image, the picture decoder: its implementation is compiled once, in
// stb_image_decoder.cpp, for PNG and JPEG only and with no file access of its own.
#pragma once

// The picture's size and channels from its header, decoding nothing; false when the bytes
// are no PNG or JPEG header.
bool pictureInfo(const unsigned char* data, int length, int& width, int& height, int& channels);

// The picture as RGBA, width x height x 4 bytes, to be freed with freeDecoded; null when the
// bytes do not decode (stb_image's reason in decodeFailure()). The size must be pictureInfo's.
unsigned char* decodeRgba(const unsigned char* data, int length, int width, int height);
void freeDecoded(void* pixels);
const char* decodeFailure();
