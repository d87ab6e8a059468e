#pragma once

#include <cstddef>

// The indicator strip's three pictures, compiled into the program: 30 x 30,
// 24-bit uncompressed bitmaps on magenta (drawn by pictures/draw_pictures.py).
struct PictureBytes {
    const unsigned char* Data;
    std::size_t Size;
};

extern const PictureBytes TombstoneBitmap;
extern const PictureBytes OrbBitmap;
extern const PictureBytes ExclamationBitmap;
