// SPDX-License-Identifier: MIT
#pragma once

#include "CampaignGenerator.h"

#include "catalogue/Engine.h"
#include "model/CampaignFiles.h"

#include <QTemporaryDir>
#include <memory>

// A generated campaign in a temporary folder, with a program folder whose
// catalogues list what it names, written when made.
class TGeneratedCampaign {
public:
  explicit TGeneratedCampaign(const TCampaignSpec& spec) {
    WriteProgramFolder(f_Program.path());
    f_Engine = std::make_unique<TEngine>(f_Program.path() + u'/');
    WriteCampaign(f_Campaign.path(), spec);
  }
  TEngine* Engine() const { return f_Engine.get(); }
  QString Folder() const { return f_Campaign.path(); }
  TCampaignFiles Files() const { return TCampaignFiles::InFolder(f_Campaign.path()); }

private:
  QTemporaryDir f_Program;
  QTemporaryDir f_Campaign;
  std::unique_ptr<TEngine> f_Engine;
};
