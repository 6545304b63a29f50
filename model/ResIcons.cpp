// SPDX-License-Identifier: MIT
#include "model/ResIcons.h"

#include "catalogue/FileError.h"
#include "catalogue/ResName.h"
#include "catalogue/Text.h"
#include "model/CampaignFolder.h"
#include "model/CaseFreePath.h"
#include "model/Picture.h"
#include "model/ProtectedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The match ignores case, so "ICON.TGA" also takes the TGA path.
bool IsTga(const QString& path) { return path.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive); }

// Reads a little-endian 16-bit value at `at`; the caller must make sure two bytes are there.
int Read16(const QByteArray& bytes, int at) { return uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8); }

} // namespace

// The location's own game folder wins over the user's choice whenever it is set.
TIconFolders TIconFolders::Of(const TCampaignLocation& location, const QString& programFolder,
                              const QString& chosenGame) {
  TIconFolders folders;
  folders.Campaign = PictureSaveFolder(location.Files);
  folders.Game = location.GameFolder.isEmpty() ? chosenGame : location.GameFolder;
  folders.Palette = JoinPath(programFolder, QStringLiteral("images/resources"));
  return folders;
}

QImage TResIcons::Read(const QString& path) {
  if (!QFileInfo(path).isFile())
    return QImage();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QImage();
  QImage image;
  // TGA files go to DecodeTgaImage, not QImageReader. In the TGA header, the width sits at byte 12
  // and the height at byte 14, so an oversized file is refused after reading only 18 bytes.
  if (IsTga(path)) {
    // The size stands in the header: an icon too large is refused unread.
    const QByteArray header = file.peek(18);
    if (header.size() < 18 || Read16(header, 12) > kMaxSide || Read16(header, 14) > kMaxSide)
      return QImage();
    try {
      image = DecodeTgaImage(file.readAll(), path);
    } catch (const TFileError&) {
      return QImage(); // a cut or broken icon: the square of the type's colour
    }
  } else {
    // The reader takes the size from the file's header. An invalid size, from an unknown format or
    // a non-picture, is refused before any decoding.
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
      return QImage();
    image = reader.read();
  }
  // The size is checked again after decoding, since the decoded picture may differ from what the
  // header gave, and a failed decode gives a null image.
  if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide)
    return QImage();
  // Converted here to premultiplied ARGB, the form TIcon keeps and the scaled copies use.
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString TResIcons::Find(const QString& folder, const QString& listed) {
  QString relative = listed.trimmed();
  relative.replace(u'\\', u'/');
  if (folder.isEmpty() || relative.isEmpty())
    return QString();
  try {
    const QString path = FindIgnoringCase(folder, relative);
    // A match that is a folder and not a file counts as none.
    return QFileInfo(path).isFile() ? path : QString();
  } catch (const TFileError&) {
    return QString(); // two spellings of one name: the game's choice is unknown
  }
}

// Icons are kept by catalogue id, and the vector grows to fit the id. Read is set before the
// search, so a type whose files all fail is remembered and not searched again.
TResIcons::TIcon& TResIcons::Entry(const TResName& name) {
  const auto id = size_t(name.Id());
  if (id >= f_Icons.size())
    f_Icons.resize(id + 1);
  TIcon& icon = f_Icons[id];
  if (icon.Read)
    return icon;
  icon.Read = true;
  QStringList files;
  // Candidates come in order: campaign, then game, then palette. The first one that reads wins, so
  // a broken campaign file falls back to the game's.
  for (const QString& folder : {f_Folders.Campaign, f_Folders.Game})
    if (const QString file = Find(folder, name.IconPath()); !file.isEmpty())
      files.append(file);
  // The palette path is added without checking that it exists; Read turns a missing file into a
  // null image.
  if (!f_Folders.Palette.isEmpty())
    files.append(JoinPath(f_Folders.Palette, name.Eng() + QStringLiteral(".tga")));
  for (const QString& file : files) {
    icon.Image = Read(file);
    if (!icon.Image.isNull()) {
      icon.File = file;
      break;
    }
  }
  return icon;
}

const QString& TResIcons::FileOf(const TResName& name) { return Entry(name).File; }

const QImage* TResIcons::Scaled(const TResName& name, QSize box, int scale) {
  // A change of scale clears every scaled image, which ends the life of every pointer returned
  // before.
  if (scale != f_Scale) {
    f_Scaled.clear();
    f_Scale = scale;
  }
  const TIcon& icon = Entry(name);
  if (icon.Image.isNull() || box.isEmpty())
    return nullptr;
  // The key packs the id, box width and box height, 16 bits each.
  const uint64_t key = (uint64_t(uint16_t(name.Id())) << 32) | (uint64_t(uint16_t(box.width())) << 16) |
                       uint64_t(uint16_t(box.height()));
  auto it = f_Scaled.find(key);
  if (it == f_Scaled.end()) {
    // An icon already of the box's size is kept unscaled.
    QImage scaled =
        icon.Image.size() == box ? icon.Image : icon.Image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    it = f_Scaled.emplace(key, scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied)).first;
  }
  // Points into an unordered_map node, which stays put as other sizes are added, until the next
  // change of scale clears the map.
  return &it->second;
}
