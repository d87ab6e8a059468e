# Writes the indicator pictures into a C++ source as byte arrays, so the
# program carries them and needs no files beside it.
#   cmake -DOUTPUT=<file.cpp> -DPICTURE_DIR=<dir> -P Embed.cmake
set(names tombstone orb exclamation)
set(symbols TombstoneBitmap OrbBitmap ExclamationBitmap)
set(text "// Generated from ui/pictures/*.bmp by Embed.cmake; do not edit.\n#include \"Pictures.h\"\n\n")
foreach(name symbol IN ZIP_LISTS names symbols)
  file(READ "${PICTURE_DIR}/${name}.bmp" bytes HEX)
  string(LENGTH "${bytes}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND text "namespace {\nconst unsigned char ${symbol}Bytes[${size}] = {\n    ${bytes}\n};\n}\n")
  string(APPEND text "const PictureBytes ${symbol} = {${symbol}Bytes, sizeof ${symbol}Bytes};\n\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
