// Where the plot's picture goes: a PNG, SVG or PDF file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "picture/plotpicture.h"

namespace tarvelo {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for; none for any other name.
std::optional<PictureFormat> FormatOfName(const QString& path);
QString ExtensionOf(PictureFormat format);

// Both return an empty text when done, else why it failed. The file is replaced only when the
// whole new one is on the disk; else the old one stays as it was and no part of the new is left.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
QString WritePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format,
                         int pngDotsPerInch);

}  // namespace tarvelo
