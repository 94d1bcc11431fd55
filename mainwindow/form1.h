// The main window: the plotting area and the command panel. It routes events to the model and
// shows the model's texts; the arithmetic is the model's.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "model/plotstate.h"
#include "model/ports.h"
#include "model/scale.h"
#include "windows/secondarywindows.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

class PlotScreen;
class SpinButton;

class Form1 : public QWidget, private KeyInTarget, private MessageSink {
  Q_OBJECT

 public:
  Form1();
  ~Form1() override;

  const PlotState& plotState() const { return state; }
  const ScaleRatio& scaleRatio() const { return scale; }
  SecondaryWindows& secondaryWindows() { return *windows; }
  int drawWidth() const;

 signals:
  // The user closed the main window with its close box.
  void Closed();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) override;
  void ShowMessage(std::string_view message) override;

  PlotState state;
  ScaleRatio scale;
  std::unique_ptr<PlotScreen> screen;
  std::unique_ptr<SecondaryWindows> windows;
  // Further controls and helpers are private details of the main window.
};

}  // namespace tarvelo
