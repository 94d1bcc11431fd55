// The figures painted on the plot since its picture was last cleared, in centimetres with their
// pens, so that the picture can be painted again onto any device: what the screen shows, leftovers
// included. A figure painted over by a later one of the same shape, place and at least its width
// leaves the list, so that an erased figure leaves no trace at any resolution.
#pragma once

#include <QPointF>
#include <list>
#include <unordered_map>
#include <vector>

#include "model/ports.h"

namespace tarvelo {

struct PlotFigure {
  enum class Shape { Segment, Circle };
  Shape shape = Shape::Segment;
  // A segment's ends, or a circle's centre (from) and radius (to.x()), in centimetres.
  QPointF from;
  QPointF to;
  int widthPixels = 1;
  PenColour colour = PenColour::Fore;

  double radius() const { return to.x(); }
  // Same shape and place, whatever the pen.
  bool SamePlace(const PlotFigure& other) const;
};

PlotFigure SegmentFigure(QPointF fromCm, QPointF toCm, int widthPixels, PenColour colour);
PlotFigure CircleFigure(QPointF centreCm, double radiusCm, int widthPixels, PenColour colour);

class PlotFigures {
 public:
  void Clear();
  void Add(const PlotFigure& figure);
  // In the order they were painted.
  std::vector<PlotFigure> Figures() const;

 private:
  struct PlaceHash {
    std::size_t operator()(const PlotFigure& figure) const;
  };
  struct PlaceEqual {
    bool operator()(const PlotFigure& a, const PlotFigure& b) const { return a.SamePlace(b); }
  };
  using Entry = std::list<PlotFigure>::iterator;

  std::list<PlotFigure> figures;
  // Every figure by its shape and place, so that adding one stays quick however many were
  // painted before it.
  std::unordered_map<PlotFigure, std::vector<Entry>, PlaceHash, PlaceEqual> byPlace;
};

}  // namespace tarvelo
