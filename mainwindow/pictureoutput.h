// Where the plot's picture goes: a PNG, SVG or PDF file, or a printer.
#pragma once

#include <QString>
#include <optional>

#include "mainwindow/plotpicture.h"

class QPrinter;

namespace tarvelo {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for; none for any other name.
std::optional<PictureFormat> FormatOfName(const QString& path);
QString ExtensionOf(PictureFormat format);

// Each returns an empty text when done, else why it failed. A file is replaced only when the
// whole new one has been written.
QString WritePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format,
                         int pngDotsPerInch);
QString PrintPlotPicture(const PlotPicture& picture, QPrinter& printer);

}  // namespace tarvelo
