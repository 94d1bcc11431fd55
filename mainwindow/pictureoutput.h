// Where the plot's picture goes: a PNG, SVG or PDF file.
#pragma once

#include <QString>
#include <optional>

#include "mainwindow/plotpicture.h"

namespace tarvelo {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for; none for any other name.
std::optional<PictureFormat> FormatOfName(const QString& path);
QString ExtensionOf(PictureFormat format);

// Returns an empty text when done, else why it failed. The file is replaced only when the whole
// new one has been written.
QString WritePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format,
                         int pngDotsPerInch);

}  // namespace tarvelo
