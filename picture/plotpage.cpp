#include "picture/plotpage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "picture/plotpicture.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

namespace tarvelo {

namespace {

// Between the plot and its caption.
constexpr double kCaptionGapCm = 0.4;
constexpr double kCaptionPoints = 10.0;
// Between two parts of the caption on one line.
constexpr char kPartGap[] = "    ";

// The font the program's windows show, at a size for paper.
QFont CaptionFont() {
  QFont font = DefaultFont();
  font.setPointSizeF(kCaptionPoints);
  return font;
}

// QFontMetricsF and QTextLayout take a non-const device only to read its resolution.
QPaintDevice* Measured(const QPaintDevice& device) {
  return const_cast<QPaintDevice*>(&device);
}

// A text too wide for a line, broken at its spaces where it can be, else anywhere.
QStringList BrokenWithin(const QString& text, const QPaintDevice& device, double width) {
  QTextLayout layout(text, CaptionFont(), Measured(device));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList pieces;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    pieces << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  pieces.removeAll(QString());
  return pieces;
}

// First strong isolate ... pop directional isolate: the part's own direction, whatever stands
// beside it.
QString Isolated(const QString& part) {
  return QChar(0x2068) + part + QChar(0x2069);
}

}  // namespace

QStringList CaptionLines(const QStringList& captionParts, const QPaintDevice& device, double width,
                         Qt::LayoutDirection direction) {
  const QFontMetricsF metrics(CaptionFont(), Measured(device));
  QStringList lines;
  QString line;
  for (const QString& whole : captionParts) {
    const QString part = direction == Qt::RightToLeft ? Isolated(whole) : whole;
    const QString joined = line.isEmpty() ? part : line + QLatin1String(kPartGap) + part;
    if (metrics.horizontalAdvance(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    line.clear();
    if (metrics.horizontalAdvance(part) <= width) {
      line = part;
      continue;
    }
    QStringList pieces = BrokenWithin(whole, device, width);
    if (direction == Qt::RightToLeft) {
      for (QString& piece : pieces) piece = Isolated(piece);
    }
    if (!pieces.isEmpty()) line = pieces.takeLast();
    lines << pieces;
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

PlotPageContent LayOutPlotPage(const PlotPicture& picture, const QPaintDevice& device,
                               double unitsPerCm, double width) {
  const QFontMetricsF metrics(CaptionFont(), Measured(device));
  PlotPageContent content{CaptionLines(picture.caption, device, width, picture.direction), {}};
  const double side = kAreaSideCm * unitsPerCm;
  double widest = side;
  for (const QString& line : content.captionLines) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  const auto count = static_cast<double>(content.captionLines.size());
  const double captionHeight =
      count == 0
          ? 0.0
          : kCaptionGapCm * unitsPerCm + (count - 1) * metrics.lineSpacing() + metrics.height();
  content.size = QSizeF(widest, side + captionHeight);
  return content;
}

void PaintPlotPage(const PlotPicture& picture, const PlotPageContent& content, QPainter& painter,
                   double unitsPerCm) {
  PaintPlotVectors(picture, painter, unitsPerCm);
  painter.save();
  painter.setFont(CaptionFont());
  painter.setPen(picture.fore);
  const QFontMetricsF metrics(painter.font(), painter.device());
  // Each line from the leading edge of the content, the right one for a language written right
  // to left.
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setTextDirection(picture.direction);
  option.setWrapMode(QTextOption::NoWrap);
  QRectF line(0.0, kAreaSideCm * unitsPerCm + kCaptionGapCm * unitsPerCm, content.size.width(),
              metrics.height());
  for (const QString& text : content.captionLines) {
    painter.drawText(line, text, option);
    line.translate(0.0, metrics.lineSpacing());
  }
  painter.restore();
}

QString PrintPage(QPaintDevice& device, int resolution, const PlotPicture& picture) {
  const double unitsPerCm = resolution / units::kCmPerInch;
  // The device's width is its printable width: the page less the margins the printer keeps.
  const PlotPageContent content = LayOutPlotPage(picture, device, unitsPerCm, device.width());
  QPainter painter;
  if (!painter.begin(&device)) {
    return QCoreApplication::translate("tarvelo::PictureOutput",
                                       "the printer could not be started");
  }
  PaintPlotPage(picture, content, painter, unitsPerCm);
  if (!painter.end()) {
    return QCoreApplication::translate("tarvelo::PictureOutput",
                                       "the printer did not take the page");
  }
  return {};
}

}  // namespace tarvelo
