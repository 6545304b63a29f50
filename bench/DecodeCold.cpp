// SPDX-License-Identifier: MIT
// Decodes pictures with stb_image in a fresh process and prints the time
// spent inside the stbi_load calls, in milliseconds: wall time, then the
// process's CPU time (user and system: fresh pages cost system time). This
// is what opening a campaign cold is held against (tools/cold_open.py). The
// process has no Qt and no other work, so the calls meet the memory a fresh
// process gets.
//
//   caravan_decode_cold map_regions.tga map_features.tga
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS 32767
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: caravan_decode_cold PICTURE...\n", stderr);
    return 2;
  }
  // Every picture stays decoded until the end, as the map's pictures are
  // while the map is built: the allocator cannot hand the second call the
  // first one's pages.
  std::vector<stbi_uc*> pictures;
  double wall = 0, cpu = 0;
  for (int i = 1; i < argc; ++i) {
    int w = 0, h = 0, channels = 0;
    const double wallStart = Seconds(CLOCK_MONOTONIC), cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    stbi_uc* data = stbi_load(argv[i], &w, &h, &channels, 3);
    cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    wall += Seconds(CLOCK_MONOTONIC) - wallStart;
    if (!data) {
      std::fprintf(stderr, "caravan_decode_cold: %s: %s\n", argv[i], stbi_failure_reason());
      return 1;
    }
    pictures.push_back(data);
  }
  std::printf("%.3f %.3f\n", wall * 1e3, cpu * 1e3);
  for (stbi_uc* data : pictures)
    stbi_image_free(data);
  return 0;
}
