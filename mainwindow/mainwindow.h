// The main window: the plotting area and the command panel. It routes events to the model and
// shows the model's texts; the arithmetic is the model's.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "model/pointentry.h"
#include "model/ports.h"
#include "model/programstate.h"
#include "toolkit/ratiolayout.h"
#include "toolkit/toldafterturn.h"
#include "toolkit/windowbase.h"
#include "windows/secondarywindows.h"
#include "windows/translatedwording.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWindow;

namespace tarvelo {

class AccessibleArea;
class Announcer;
class ListeningCommands;
class AxisLine;
class LineBox;
class PictureCommands;
class PlotScreen;
struct PlotPicture;
class ShownTextLabel;
class SpinButton;
class TransientNote;

class MainWindow : public WindowBase, private KeyInTarget, private MessageSink {
  Q_OBJECT

 public:
  // Shows the program's state and changes it through the model's operations; the state outlives
  // the window.
  explicit MainWindow(ProgramState& programState);
  ~MainWindow() override;

 signals:
  // The picture was rebuilt from the plot state, for the window system's expose of the window.
  void PictureRebuilt();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The model's sentences in the user's language.
  TranslatedWording wording;
  void SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) override;
  void ShowMessage(std::string_view message) override;

  void BuildControls();
  void WireControls();
  // Runs one handler's model operation: a calculation failure stops it silently, and the
  // coordinate boxes and scale labels then show what the completed steps wrote.
  template <typename Operation>
  void Run(Operation&& operation);
  void ShowTexts();
  // A spin press: the scale rule, then the scale as a screen reader hears it.
  template <typename Rule>
  void SpinPressed(Rule&& rule);
  // Label2, Label13 and Label1 at their places, or, for numbers wider than their boxes, spread
  // over the room between the spin buttons, shortened where even that is too narrow.
  void ShowScaleRatio();
  void LayOutScaleRatio(const QString& units, const QString& cm);
  // The window system asked for the picture: white, the axis elements, then the plot state.
  void RebuildPicture();
  void WatchWindowHandle();
  void FocusMoved(QWidget* now);
  // The plotting area's figures as they stand, with the caption the model gives.
  PlotPicture PictureNow() const;

  // The parts of the program's state, each under the name its operations use.
  PlotState& state;
  ScaleRatio& scale;
  AccuracySetting& accuracy;
  LineResults& results;

  QCheckBox* showGridBox = nullptr;
  QLabel* scaleCaption = nullptr;
  SpinButton* scaleUnitsSpin = nullptr;
  ShownTextLabel* scaleUnitsLabel = nullptr;
  ShownTextLabel* ratioColonLabel = nullptr;
  ShownTextLabel* scaleCmLabel = nullptr;
  SpinButton* scaleCmSpin = nullptr;
  // The spin button on the ratio's outer side, away from "Scale" (SpinButton1, or SpinButton2
  // right to left), and where it stands while the ratio fits beside it: a wider ratio moves it out.
  SpinButton* outerScaleSpin = nullptr;
  QRect outerScaleSpinPlace;
  RememberedRatioLayouts scaleRatioLayouts;
  // The ratio's names and the spin buttons' values, told to a screen reader after the repaint.
  ChangesToldAfterTurn* scaleChangesTold = new ChangesToldAfterTurn(this);
  std::array<QLabel*, 4> boxCaptions{};
  // Text1 to Text4: X1, Y1, X2, Y2.
  std::array<LineBox*, 4> coordinateBoxes{};
  QPushButton* findEquationButton = nullptr;
  QPushButton* drawButton = nullptr;
  QPushButton* resetButton = nullptr;
  QPushButton* accuracyButton = nullptr;
  QPushButton* findGradientButton = nullptr;
  QPushButton* keyInButton = nullptr;
  AxisLine* xAxisLine = nullptr;
  AxisLine* yAxisLine = nullptr;
  // The plotting area as a screen reader reads it, and what the window says of its changes.
  AccessibleArea* plotArea = nullptr;
  Announcer* announcer = nullptr;
  // What a picture command did, for a few seconds beside the plot.
  TransientNote* pictureNote = nullptr;
  // Counts the message boxes, so that a command knows whether it failed.
  int messagesShown = 0;

  // What each box and scale label shows now, so that a pointer move writes only what changed.
  std::array<std::string, 4> shownBoxTexts;
  // The captions are fitted to their controls at the first showing (toolkit/captionfit).
  bool captionsFitted = false;
  std::string shownScaleUnits;
  std::string shownScaleCm;
  // The coordinate box that holds the window's focus, or -1; kept while another window is active.
  int focusedBox = -1;
  QPointer<QWindow> watchedWindow;
  // The window whose command is running, over which its message box stands; null for this one.
  QPointer<QWidget> messageOwner;
  QMetaObject::Connection focusConnection;

  std::unique_ptr<PlotScreen> screen;
  std::unique_ptr<SecondaryWindows> windows;
  PictureCommands* pictureCommands = nullptr;
  ListeningCommands* listening = nullptr;
};

}  // namespace tarvelo
