// SPDX-License-Identifier: MIT
#pragma once

#include "model/CampaignFiles.h"
#include "model/Map.h"
#include "model/MemoryControls.h"

#include <memory>

// What a map read for a benchmark reports to, kept in memory.
struct TMapOutputs {
  TMemoryPicture Picture;
  TMemoryWarnings Warnings;
};

// A campaign's map read as both programs read it: scale 6, both frames,
// distinct colours for frames, cursor and selection.
inline std::unique_ptr<TMap> LoadMap(TMapOutputs& outputs, const TCampaignFiles& files) {
  return std::make_unique<TMap>(QString(), &outputs.Picture, uint8_t(6), true, true, 0x000000, 0xFFFFFF, 0x0000FF,
                                0x00FFFF, 0x008000, files, &outputs.Warnings);
}
