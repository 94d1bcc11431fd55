// Where the plot's picture goes: a PNG, SVG or PDF file.
#pragma once

#include <QString>
#include <optional>

#include "picture/plotpicture.h"

namespace tarvelo {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for; none for any other name.
std::optional<PictureFormat> FormatOfName(const QString& path);
QString ExtensionOf(PictureFormat format);

// Empty when done, else why it failed; the file is written as WriteWholeFile writes it.
QString WritePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format,
                         int pngDotsPerInch);

}  // namespace tarvelo
