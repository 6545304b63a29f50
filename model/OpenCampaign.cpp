// SPDX-License-Identifier: MIT
#include "model/OpenCampaign.h"

#include "catalogue/Engine.h"
#include "catalogue/EngineInForce.h"
#include "model/Map.h"
#include "model/MapDocument.h"

// Takes the five border, cursor and selection colours from the settings, and the scale and both
// frame flags from the arguments.
TMapLook TMapLook::Of(const TEngine& settings, uint8_t scale, bool border, bool resBorder) {
  return {scale,
          border,
          resBorder,
          settings.ColorBorder(),
          settings.ColorResBorder(),
          settings.ColorMultiResBorder(),
          settings.ColorCur(),
          settings.ColorSel()};
}

std::unique_ptr<TMapDocument> OpenCampaign(const TOpenRequest& request) {
  TCampaignLocation location = FindCampaign(request.Folder, request.Strat, request.GameFolder);
  // Set only when the request brings no catalogue; moving it into the document makes the document
  // its owner, while a catalogue the caller gave stays the caller's.
  std::unique_ptr<TEngine> own;
  TEngine* catalogue = request.Catalogue;
  if (!catalogue) {
    own = std::make_unique<TEngine>(request.ProgramFolder, location.ModResources, false);
    catalogue = own.get();
  }
  // Declared before the map is built, so the whole read of the map runs with this catalogue in
  // force.
  const TEngineInForce reading(catalogue);
  // value_or builds the default look from the catalogue even when the request carries one.
  const TMapLook look = request.Look.value_or(TMapLook::Of(*catalogue, 6, true, true));
  const TMapViews& views = request.Views;
  auto map = std::make_unique<TMap>(location.Files.MapRegions, views.Picture, look.Scale, look.Border, look.ResBorder,
                                    look.ColorBorder, look.ColorResBorder, look.ColorMultiResBorder, look.ColorCur,
                                    look.ColorSel, location.Files, views.Warnings);
  return std::make_unique<TMapDocument>(std::move(map), std::move(own), std::move(location));
}
