// SPDX-License-Identifier: MIT
// The one translation unit that compiles stb_image and stb_image_write.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Campaign pictures are TGA; PNG, BMP and JPEG go through Qt.
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS 32767
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
// A decoded picture of millions of pixels is filled once: in huge pages.
#include "model/LargeMemory.h"
#include <cstdlib>
#define STBI_MALLOC(bytes) AllocateLarge(bytes)
#define STBI_REALLOC(data, bytes) std::realloc(data, bytes)
#define STBI_FREE(data) FreeLarge(data)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop
