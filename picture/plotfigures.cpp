#include "picture/plotfigures.h"

#include <algorithm>
#include <functional>

namespace tarvelo {

bool PlotFigure::SamePlace(const PlotFigure& other) const {
  // Exact: QPointF's own comparison is fuzzy, and the figures' places are the model's numbers.
  return shape == other.shape && from.x() == other.from.x() && from.y() == other.from.y() &&
         to.x() == other.to.x() && to.y() == other.to.y();
}

PlotFigure SegmentFigure(QPointF fromCm, QPointF toCm, int widthPixels, PenColour colour) {
  return {PlotFigure::Shape::Segment, fromCm, toCm, widthPixels, colour};
}

PlotFigure CircleFigure(QPointF centreCm, double radiusCm, int widthPixels, PenColour colour) {
  return {PlotFigure::Shape::Circle, centreCm, QPointF(radiusCm, 0.0), widthPixels, colour};
}

std::size_t PlotFigures::PlaceHash::operator()(const PlotFigure& figure) const {
  std::size_t hash = std::hash<int>{}(static_cast<int>(figure.shape));
  for (const double value : {figure.from.x(), figure.from.y(), figure.to.x(), figure.to.y()}) {
    // Adding zero makes -0 and 0, which compare equal, hash alike.
    hash = hash * 1000003u ^ std::hash<double>{}(value + 0.0);
  }
  return hash;
}

void PlotFigures::Clear() {
  figures.clear();
  byPlace.clear();
}

void PlotFigures::Add(const PlotFigure& figure) {
  std::vector<Entry>& samePlace = byPlace[figure];
  // The new figure paints every pixel of an earlier one at its place that is no wider.
  std::erase_if(samePlace, [&](Entry earlier) {
    if (earlier->widthPixels > figure.widthPixels) {
      return false;
    }
    figures.erase(earlier);
    return true;
  });
  samePlace.push_back(figures.insert(figures.end(), figure));
}

std::vector<PlotFigure> PlotFigures::Figures() const {
  return {figures.begin(), figures.end()};
}

}  // namespace tarvelo
