/*
 * Turns a plot picture into a PNG, SVG or PDF document and hands its bytes to WriteWholeFile.
 * WritePlotPicture picks one writer by format and lets it fill a memory buffer; PNG is painted as
 * pixels, SVG and PDF as vectors, and only PDF carries the caption. Each writer returns an empty
 * string on success or else a reason, and WritePlotPicture keeps to the same convention.
 */
#include "picture/pictureoutput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "picture/plotpage.h"
#include "picture/wholefile.h"
#include "toolkit/units.h"

namespace tarvelo {

namespace {

using units::kCmPerInch;
constexpr int kPdfDotsPerInch = 1200;
constexpr double kPdfMarginMm = 5.0;

QString WritePng(const PlotPicture& picture, QIODevice& file, int dotsPerInch) {
  QImage image = PlotPixels(picture, dotsPerInch / units::kLogicalDotsPerInch);
  // Replaces the resolution that PlotPixels derived from its whole-pixel side with the requested
  // one. PNG stores dots per metre, so 300 dots per inch becomes 11811.
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * 100.0 / kCmPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QImageWriter writer(&file, "png");
  return writer.write(image) ? QString() : writer.errorString();
}

QString WriteSvg(const PlotPicture& picture, QIODevice& file) {
  // 254 dots per inch make a tenth of a millimetre a unit: 1000 units are 100 mm.
  constexpr int kDotsPerInch = 254;
  constexpr double kUnitsPerCm = kDotsPerInch / kCmPerInch;
  const int side = static_cast<int>(std::lround(kAreaSideCm * kUnitsPerCm));
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setResolution(kDotsPerInch);
  generator.setSize(QSize(side, side));
  generator.setViewBox(QRect(0, 0, side, side));
  generator.setTitle(PlotDocumentTitle());
  QPainter painter;
  if (!painter.begin(&generator)) {
    return QCoreApplication::translate("tarvelo::PictureOutput",
                                       "the drawing could not be started");
  }
  PaintPlotVectors(picture, painter, kUnitsPerCm);
  // Ending the painter completes the drawing in the buffer, which the caller reads next.
  painter.end();
  return {};
}

QString WritePdf(const PlotPicture& picture, QIODevice& file) {
  QPdfWriter writer(&file);
  // Set before the layout, which measures the caption in this writer's units: 1200 to the inch,
  // about 472.4 to the centimetre.
  writer.setResolution(kPdfDotsPerInch);
  writer.setTitle(PlotDocumentTitle());
  writer.setCreator(QStringLiteral("Tarvelo"));
  constexpr double kUnitsPerCm = kPdfDotsPerInch / kCmPerInch;
  // As wide as the plot, the caption broken into lines within it; as tall as they need.
  const PlotPageContent content =
      LayOutPlotPage(picture, writer, kUnitsPerCm, kAreaSideCm * kUnitsPerCm);
  // Converts device units back to millimetres and adds both margins: the 10 cm plot, with no wider
  // caption line, gives a page 110 mm wide.
  const QSizeF pageMm(content.size.width() * 10.0 / kUnitsPerCm + 2 * kPdfMarginMm,
                      content.size.height() * 10.0 / kUnitsPerCm + 2 * kPdfMarginMm);
  // The exact match keeps this size, where a fuzzy one could snap to a standard page close to it.
  const QPageLayout layout(
      QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
      QPageLayout::Portrait, QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
      QPageLayout::Millimeter);
  // Must come before the painter begins, so that the first page already has this size and these
  // margins.
  if (!writer.setPageLayout(layout)) {
    return QCoreApplication::translate("tarvelo::PictureOutput", "the page could not be laid out");
  }
  QPainter painter;
  if (!painter.begin(&writer)) {
    return QCoreApplication::translate("tarvelo::PictureOutput",
                                       "the document could not be started");
  }
  PaintPlotPage(picture, content, painter, kUnitsPerCm);
  painter.end();
  return {};
}

}  // namespace

std::optional<PictureFormat> FormatOfName(const QString& path) {
  // Takes what follows the last dot, in any letter case: plot.v2.PNG gives Png, and a name without
  // a dot gives no format.
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
    if (suffix == ExtensionOf(format)) {
      return format;
    }
  }
  return std::nullopt;
}

QString ExtensionOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return QStringLiteral("png");
    case PictureFormat::Svg:
      return QStringLiteral("svg");
    case PictureFormat::Pdf:
      return QStringLiteral("pdf");
  }
  return {};
}

QString WritePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format,
                         int pngDotsPerInch) {
  // Made whole in memory first (a few hundred kilobytes at most), so that what reaches the file
  // is written, and checked, in one piece.
  QBuffer made;
  made.open(QIODevice::WriteOnly);
  QString failure;
  switch (format) {
    case PictureFormat::Png:
      failure = WritePng(picture, made, pngDotsPerInch);
      break;
    case PictureFormat::Svg:
      failure = WriteSvg(picture, made);
      break;
    case PictureFormat::Pdf:
      failure = WritePdf(picture, made);
      break;
  }
  // A picture that could not be made ends here, before anything is written to the path.
  if (!failure.isEmpty()) {
    return failure;
  }
  return WriteWholeFile(path, made.data());
}

}  // namespace tarvelo
