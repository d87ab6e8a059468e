#pragma once

#include <cstddef>

// The indicator strip's three pictures, compiled into the program: 30 x 30,
// 24-bit uncompressed bitmaps on magenta (drawn by pictures/draw_pictures.py),
// and the same drawings at 60 x 60 and 90 x 90 for scaled screens.
struct PictureBytes {
    const unsigned char* Data;
    std::size_t Size;
};

extern const PictureBytes TombstoneBitmap;
extern const PictureBytes OrbBitmap;
extern const PictureBytes ExclamationBitmap;
extern const PictureBytes TombstoneBitmap2x;
extern const PictureBytes OrbBitmap2x;
extern const PictureBytes ExclamationBitmap2x;
extern const PictureBytes TombstoneBitmap3x;
extern const PictureBytes OrbBitmap3x;
extern const PictureBytes ExclamationBitmap3x;
