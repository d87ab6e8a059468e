# Writes the indicator pictures into a C++ source as byte arrays, so the
# program carries them and needs no files beside it.
#   cmake -DOUTPUT=<file.cpp> -DPICTURE_DIR=<dir> -P Embed.cmake
set(names tombstone orb exclamation)
set(symbols TombstoneBitmap OrbBitmap ExclamationBitmap)
set(text "// Generated from ui/pictures/*.bmp by Embed.cmake; do not edit.\n#include \"Pictures.h\"\n\n")
# Each picture at 30 x 30 (name.bmp) and drawn at two and three times that size
# (name@2x.bmp, name@3x.bmp, symbols ...2x and ...3x).
foreach(name symbol IN ZIP_LISTS names symbols)
  foreach(scale 1 2 3)
    if(scale EQUAL 1)
      set(file "${name}.bmp")
      set(variable "${symbol}")
    else()
      set(file "${name}@${scale}x.bmp")
      set(variable "${symbol}${scale}x")
    endif()
    file(READ "${PICTURE_DIR}/${file}" bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
    string(APPEND text "namespace {\nconst unsigned char ${variable}Bytes[${size}] = {\n    ${bytes}\n};\n}\n")
    string(APPEND text "const PictureBytes ${variable} = {${variable}Bytes, sizeof ${variable}Bytes};\n\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
