#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <exception>

#include "mainwindow/axisline.h"
#include "mainwindow/listeningcommands.h"
#include "mainwindow/picturecommands.h"
#include "mainwindow/picturekeys.h"
#include "mainwindow/plotarea.h"
#include "mainwindow/plotscreen.h"
#include "model/drawing.h"
#include "model/linecommands.h"
#include "model/numbers.h"
#include "model/plotcaption.h"
#include "model/plotdescription.h"
#include "picture/plotpicture.h"
#include "toolkit/accessibility.h"
#include "toolkit/accessiblearea.h"
#include "toolkit/announcer.h"
#include "toolkit/captionfit.h"
#include "toolkit/commandbutton.h"
#include "toolkit/fonts.h"
#include "toolkit/handlerguard.h"
#include "toolkit/linebox.h"
#include "toolkit/messagebox.h"
#include "toolkit/ratiolayout.h"
#include "toolkit/readoutevents.h"
#include "toolkit/shownlabel.h"
#include "toolkit/spinbutton.h"
#include "toolkit/toolwindow.h"
#include "toolkit/transientnote.h"
#include "toolkit/units.h"
#include "windows/keyinwindow.h"
#include "windows/translatedwording.h"

namespace tarvelo {

namespace {

constexpr int kBoxCount = 4;
constexpr std::array<CoordinateBox, kBoxCount> kBoxOrder{CoordinateBox::X1, CoordinateBox::Y1,
                                                         CoordinateBox::X2, CoordinateBox::Y2};
constexpr std::array<const char*, kBoxCount> kBoxNames{"Text1", "Text2", "Text3", "Text4"};
constexpr std::array<const char*, kBoxCount> kBoxCaptionNames{"Label9", "Label10", "Label11",
                                                              "Label12"};
constexpr std::array<const char*, kBoxCount> kBoxCaptions{"X1", "Y1", "X2", "Y2"};
constexpr std::array<int, kBoxCount> kBoxTops{2040, 2520, 3000, 3480};

QLabel* PanelLabel(QWidget& window, const char* name, const QString& text, int left, int top,
                   int width, int height) {
  QLabel* label = PlaceLabel(window, name, text, left, top, width, height);
  label->setFont(LargeFont());
  return label;
}

QPushButton* PanelButton(QWidget& window, const char* name, const QString& caption, int left,
                         int top, bool white) {
  auto* button = new CommandButton(caption, &window);
  PlaceControl(*button, name, left, top, 1215, 495);
  if (white) {
    SetWhiteBackground(*button);
  }
  return button;
}

// A part of the scale ratio: what it paints and where are set with each new ratio.
ShownTextLabel* RatioLabel(QWidget& window, const char* name, const char* text, int left,
                           int width) {
  auto* label = new ShownTextLabel(QString::fromLatin1(text), &window);
  PlaceControl(*label, name, left, 960, width, 375);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetWhiteBackground(*label);
  label->setFont(LargeFont());
  return label;
}

SpinButton* ScaleSpin(QWidget& window, const char* name, int left, const QString& accessibleName) {
  auto* spin = new SpinButton(&window);
  PlaceControl(*spin, name, left, 960, 255, 375);
  spin->setAccessibleName(accessibleName);
  return spin;
}

// Only a changed text reaches the control.
bool Changed(std::string& shown, const std::string& text) {
  if (shown == text) {
    return false;
  }
  shown = text;
  return true;
}

// The largest whole number a double counts to in steps of one.
constexpr double kLargestScaleValue = 9007199254740992.0;

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowText(LineBox& box, std::string& shown, const std::string& text) {
  if (Changed(shown, text)) box.ShowText(ToQString(text));
}

}  // namespace

MainWindow::MainWindow(ProgramState& programState)
    : state(programState.Plot),
      scale(programState.Scale),
      accuracy(programState.Accuracy),
      results(programState.Results) {
  SetUpToolWindow(*this, "Form1", QString::fromLatin1(kApplicationTitle), 150, 1950, 8535, 5715);
  KeepTaskBarEntry(*this);
  // Moves arrive without a button held, for the live readout.
  setMouseTracking(true);
  // The picture covers the whole window, so the background under it is never filled first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  BuildControls();
  // 2835 and 5669 twips are 5 and 10 cm; held in centimetres, the very segments DrawAxes paints.
  xAxisLine = new AxisLine(this, "Line1", kXAxisCm);
  yAxisLine = new AxisLine(this, "Line2", kYAxisCm);
  screen = std::make_unique<PlotScreen>(*this);
  windows =
      std::make_unique<SecondaryWindows>(static_cast<KeyInTarget&>(*this), accuracy, results, this);
  pictureCommands = new PictureCommands(*this, [this] { return PictureNow(); });
  plotArea = new AccessibleArea(
      //: The plotting area's name for a screen reader.
      *this, "Plot", tr("Plot"), PlotAreaPlace(*this),
      [this] { return ToQString(DescribePlot(state, showGridBox->isChecked(), wording)); });
  announcer = new Announcer(*this);
  listening = new ListeningCommands(
      *this, programState, [this] { return showGridBox->isChecked(); },
      [this] { return screen->AreaLeft(); }, *announcer, wording);
  WireControls();
  // The texts come with the window's first showing or its first command: the start-up window
  // shows first, and measuring them now would load a font that it does not use.
  showGridBox->setFocus();
}

MainWindow::~MainWindow() {
  // The secondary windows go first; a focus change they cause must not reach this window.
  QObject::disconnect(focusConnection);
  windows.reset();
}

void MainWindow::BuildControls() {
  // Created in the layout's order, top to bottom; the focus order is set apart from it.
  //: A check box, 12 points, in a room of 133 px with its box.
  showGridBox = new QCheckBox(tr("Show Grid"), this);
  PlaceControl(*showGridBox, "Check1", 5880, 0, 2295, 300);
  showGridBox->setFont(LargeFont());
  SetWhiteBackground(*showGridBox);

  //: The caption before the scale ratio, 12 points, in a room of 49 px (shrinks to 7.5 points).
  scaleCaption = PanelLabel(*this, "Label3", tr("Scale"), 5880, 960, 735, 375);
  //: What a screen reader says of the spin button that changes the scale ratio's first number.
  scaleUnitsSpin = ScaleSpin(*this, "SpinButton2", 6840,
                             tr("Scale units: down arrow increases, up arrow decreases"));
  scaleUnitsLabel = RatioLabel(*this, "Label2", "", 7080, 135);
  ratioColonLabel = RatioLabel(*this, "Label13", ":", 7320, 135);
  scaleCmLabel = RatioLabel(*this, "Label1", "", 7440, 255);
  //: What a screen reader says of the spin button that changes the scale ratio's centimetres.
  scaleCmSpin = ScaleSpin(*this, "SpinButton1", 7680,
                          tr("Scale centimetres: down arrow increases, up arrow decreases"));
  if (QGuiApplication::isRightToLeft()) {
    // The ratio reads "units : centimetres" left to right in every language, so each number keeps
    // its arrows beside it only if the two spin buttons trade their mirrored places.
    const QPoint unitsPlace = scaleUnitsSpin->pos();
    scaleUnitsSpin->move(scaleCmSpin->pos());
    scaleCmSpin->move(unitsPlace);
  }
  outerScaleSpin = QGuiApplication::isRightToLeft() ? scaleUnitsSpin : scaleCmSpin;
  outerScaleSpinPlace = outerScaleSpin->geometry();
  for (QLabel* part : {scaleUnitsLabel, ratioColonLabel, scaleCmLabel}) SpokenWithItsCaption(*part);
  for (SpinButton* spin : {scaleUnitsSpin, scaleCmSpin}) spin->ReportRange(1, kLargestScaleValue);

  for (int box = 0; box < kBoxCount; ++box) {
    const auto at = static_cast<std::size_t>(box);
    boxCaptions[at] = PanelLabel(*this, kBoxCaptionNames[at], QString::fromLatin1(kBoxCaptions[at]),
                                 6000, kBoxTops[at], 735, 375);
    auto* edit = new LineBox(this);
    PlaceControl(*edit, kBoxNames[at], 6840, kBoxTops[at], 1335, 375);
    // Locked: the text can be selected and copied, not typed over.
    edit->setReadOnly(true);
    edit->setAccessibleName(QString::fromLatin1(kBoxCaptions[at]));
    TellReadoutSparingly(*edit);
    SetWhiteBackground(*edit);
    coordinateBoxes[at] = edit;
  }

  //: The panel's buttons, 81 x 33 px, their text on up to three lines.
  drawButton = PanelButton(*this, "Command2", tr("Draw"), 5880, 4080, true);
  //: Opens the window where the two points' coordinates are typed in.
  keyInButton = PanelButton(*this, "Command6", tr("Key in X,Y values"), 7080, 4080, false);
  //: Clears the points and the line.
  resetButton = PanelButton(*this, "Command3", tr("Reset"), 5880, 4560, true);
  //: Opens the window where the number of decimal places is chosen.
  accuracyButton = PanelButton(*this, "Command4", tr("Accuracy"), 7080, 4560, true);
  findGradientButton = PanelButton(*this, "Command5", tr("Find Gradient"), 5880, 5040, false);
  findEquationButton = PanelButton(*this, "Command1", tr("Find Equation"), 7080, 5040, true);

  // Between "Show Grid" and the scale, beside the plotting area; the pointer passes through it.
  pictureNote = new TransientNote(*this);
  PlaceControl(*pictureNote, "PictureNote", 5880, 435, 2595, 360);
  pictureNote->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 10));
  pictureNote->SetRoom(pictureNote->geometry());
  SetWhiteBackground(*pictureNote);

  // By tab index; the chain closes back on "Show Grid".
  const std::array<QWidget*, 13> focusOrder{
      showGridBox,        scaleCmSpin,        scaleUnitsSpin,     coordinateBoxes[0],
      coordinateBoxes[1], coordinateBoxes[2], coordinateBoxes[3], drawButton,
      resetButton,        findEquationButton, accuracyButton,     findGradientButton,
      keyInButton};
  for (std::size_t at = 1; at < focusOrder.size(); ++at) {
    setTabOrder(focusOrder[at - 1], focusOrder[at]);
  }
}

void MainWindow::WireControls() {
  connect(showGridBox, &QCheckBox::clicked, this, [this] {
    Run([&] { ToggleGrid(*screen, state, showGridBox->isChecked()); });
    announcer->Announce(WholeTranslatedText(
        kPlotDescriptionWords, showGridBox->isChecked() ? kGridIsShown : kGridIsHidden));
  });

  // On both spin buttons the down arrow increases and the up arrow decreases.
  connect(scaleUnitsSpin, &SpinButton::SpinDown, this,
          [this] { SpinPressed([&] { IncrementScaleValue(scale.ScaleUnits); }); });
  connect(scaleUnitsSpin, &SpinButton::SpinUp, this,
          [this] { SpinPressed([&] { DecrementScaleValue(scale.ScaleUnits); }); });
  connect(scaleCmSpin, &SpinButton::SpinDown, this,
          [this] { SpinPressed([&] { IncrementScaleValue(scale.ScaleCm); }); });
  connect(scaleCmSpin, &SpinButton::SpinUp, this,
          [this] { SpinPressed([&] { DecrementScaleValue(scale.ScaleCm); }); });
  // Page Down and Page Up step as the arrows below and above, ten steps at once.
  for (auto [spin, value] :
       {std::pair{scaleUnitsSpin, &scale.ScaleUnits}, std::pair{scaleCmSpin, &scale.ScaleCm}}) {
    connect(spin, &SpinButton::PageDown, this, [this, value] {
      SpinPressed([&] {
        for (int step = 0; step < SpinButton::kPageSteps; ++step) IncrementScaleValue(*value);
      });
    });
    connect(spin, &SpinButton::PageUp, this, [this, value] {
      SpinPressed([&] {
        for (int step = 0; step < SpinButton::kPageSteps; ++step) DecrementScaleValue(*value);
      });
    });
  }

  connect(drawButton, &QPushButton::clicked, this, [this] {
    // With two points the line is drawn, or the command fails with its message.
    const bool twoPoints = state.PointCount == "2";
    const int messagesBefore = messagesShown;
    Run([&] { DrawLine(state, scale, accuracy, *screen, *this); });
    if (twoPoints && messagesShown == messagesBefore && LineIsDrawn(state)) {
      announcer->Announce(WholeTranslatedText(kPlotDescriptionWords, kLineIsDrawn));
    }
  });
  connect(findEquationButton, &QPushButton::clicked, this, [this] {
    Run([&] { FindEquation(state, accuracy, results.Equation, *windows, *this); });
  });
  connect(findGradientButton, &QPushButton::clicked, this, [this] {
    Run([&] { FindGradient(state, accuracy, results.Gradient, *windows, *this, wording); });
  });
  connect(resetButton, &QPushButton::clicked, this, [this] {
    Run([&] { ResetPlot(*screen, state, showGridBox->isChecked()); });
    announcer->Announce(WholeTranslatedText(kPlotDescriptionWords, kPlotCleared));
  });
  connect(accuracyButton, &QPushButton::clicked, this,
          [this] { Run([&] { windows->OpenAccuracyWindow(); }); });
  connect(keyInButton, &QPushButton::clicked, this,
          [this] { Run([&] { windows->OpenKeyInWindow(); }); });

  connect(pictureCommands, &PictureCommands::Done, pictureNote, &TransientNote::ShowNote);
  connect(listening, &ListeningCommands::Note, pictureNote, &TransientNote::ShowNote);

  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    focusConnection = connect(application, &QApplication::focusChanged, this,
                              [this](QWidget* /*old*/, QWidget* now) { FocusMoved(now); });
  }
}

template <typename Operation>
void MainWindow::Run(Operation&& operation) {
  Guarded([&] {
    try {
      operation();
    } catch (const CalculationFailure&) {
      // The handlers that do not trap stop at the failing step; what came before it stays done.
    }
  });
  Guarded([&] {
    ShowTexts();
    // Whatever the command painted goes to the screen in one repaint.
    screen->ShowPainted();
    plotArea->DescriptionMayHaveChanged();
  });
}

template <typename Rule>
void MainWindow::SpinPressed(Rule&& rule) {
  Run(rule);
  // Also at the end of its range, where the press changes nothing.
  announcer->Announce(scaleCaption->accessibleName());
}

void MainWindow::ShowTexts() {
  ShowText(*coordinateBoxes[0], shownBoxTexts[0], state.X1);
  ShowText(*coordinateBoxes[1], shownBoxTexts[1], state.Y1);
  ShowText(*coordinateBoxes[2], shownBoxTexts[2], state.X2);
  ShowText(*coordinateBoxes[3], shownBoxTexts[3], state.Y2);
  const bool unitsChanged = Changed(shownScaleUnits, scale.ScaleUnits);
  const bool cmChanged = Changed(shownScaleCm, scale.ScaleCm);
  if (!unitsChanged && !cmChanged) return;
  scaleChangesTold->Hold([&] {
    ShowScaleRatio();
    if (unitsChanged) scaleUnitsSpin->ReportValue(ParseNumber(scale.ScaleUnits));
    if (cmChanged) scaleCmSpin->ReportValue(ParseNumber(scale.ScaleCm));
  });
}

void MainWindow::ShowScaleRatio() {
  const QString units = ToQString(scale.ScaleUnits);
  const QString cm = ToQString(scale.ScaleCm);
  scaleUnitsLabel->setText(units);
  scaleCmLabel->setText(cm);
  // The whole ratio, also where the window shows it shortened: a screen reader hears it as one
  // phrase with its caption, and the pointer over any part of it shows it.
  //: What a screen reader and the tooltip give of the scale ratio: graph units to centimetres.
  const QString whole = tr("Scale %1 : %2").arg(units, cm);
  for (QLabel* part : {scaleCaption, static_cast<QLabel*>(scaleUnitsLabel),
                       static_cast<QLabel*>(ratioColonLabel), static_cast<QLabel*>(scaleCmLabel)}) {
    part->setAccessibleName(whole);
    part->setToolTip(whole);
  }
  LayOutScaleRatio(units, cm);
}

void MainWindow::LayOutScaleRatio(const QString& units, const QString& cm) {
  // Label2, Label13 and Label1 have their places from 7080 to 7695 twips, but the first overlaps
  // SpinButton2 and even "1" in the 12-point font is wider than Label2 with a clear pixel beside
  // the spin button: the three share the room between the spin buttons, whichever side each
  // stands, as a right-to-left language mirrors them. A wider ratio takes room on the side away
  // from "Scale", whose spin button moves no farther out than the panel's buttons reach.
  SpinButton* innerSpin = outerScaleSpin == scaleCmSpin ? scaleUnitsSpin : scaleCmSpin;
  const QRect inner = innerSpin->geometry();
  const QRect outerPlace = outerScaleSpinPlace;
  const QRect room(QPoint(std::min(inner.right(), outerPlace.right()) + 1, inner.top()),
                   QPoint(std::max(inner.left(), outerPlace.left()) - 1, inner.bottom()));
  const QRect buttons = accuracyButton->geometry();
  const bool outerOnTheRight = outerPlace.left() > inner.left();
  const QRect widest =
      outerOnTheRight
          ? QRect(room.topLeft(), QPoint(buttons.right() - outerPlace.width(), room.bottom()))
          : QRect(QPoint(buttons.left() + outerPlace.width(), room.top()), room.bottomRight());
  const RatioLayout& layout = scaleRatioLayouts.LayOut(*this, LargeFont(), units, cm, room, widest);
  outerScaleSpin->move(
      outerOnTheRight ? layout.room.right() + 1 : layout.room.left() - outerPlace.width(),
      outerPlace.top());
  const std::array<ShownTextLabel*, kRatioParts> labels{scaleUnitsLabel, ratioColonLabel,
                                                        scaleCmLabel};
  for (std::size_t at = 0; at < labels.size(); ++at) {
    const RatioPart& part = layout.parts[at];
    labels[at]->setGeometry(part.box);
    labels[at]->setFont(layout.font);
    labels[at]->ShowAs(part.shown, QPoint(part.indent, part.drop));
  }
}

void MainWindow::RebuildPicture() {
  screen->Clear();
  screen->PaintAxisLine(*xAxisLine);
  screen->PaintAxisLine(*yAxisLine);
  Guarded([&] { RepaintPlot(*screen, state, showGridBox->isChecked()); });
  screen->ShowPainted();
  emit PictureRebuilt();
}

void MainWindow::WatchWindowHandle() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || handle == watchedWindow) {
    return;
  }
  if (watchedWindow != nullptr) {
    watchedWindow->removeEventFilter(this);
  }
  handle->installEventFilter(this);
  watchedWindow = handle;
}

void MainWindow::FocusMoved(QWidget* now) {
  // Focus going to another window (a message box, a secondary window) leaves no box.
  if (now == nullptr || now->window() != this) {
    return;
  }
  int entered = -1;
  for (int box = 0; box < kBoxCount; ++box) {
    if (coordinateBoxes[static_cast<std::size_t>(box)] == now) {
      entered = box;
    }
  }
  const int left = focusedBox;
  focusedBox = entered;
  if (left >= 0 && left != entered) {
    Run([&] { CoordinateFieldLeft(state, scale, kBoxOrder[static_cast<std::size_t>(left)]); });
  }
}

PlotPicture MainWindow::PictureNow() const {
  QStringList caption;
  for (const std::string& part : PlotCaption(state, scale, results, wording)) {
    caption << ToQString(part);
  }
  return {screen->Figures().Figures(), screen->ForeColour(), size(), caption, layoutDirection()};
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const auto x = static_cast<float>(units::PixelsToCm(at.x() - screen->AreaLeft()));
  const auto y = static_cast<float>(units::PixelsToCm(at.y()));
  Run([&] { PointerMove(state, scale, accuracy, x, y); });
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // Any button; a double click's second press arrives here too.
  const QPointF at = event->position();
  const auto x = static_cast<float>(units::PixelsToCm(at.x() - screen->AreaLeft()));
  const auto y = static_cast<float>(units::PixelsToCm(at.y()));
  const std::string countBefore = state.PointCount;
  Run([&] { PointerPress(state, scale, accuracy, *screen, x, y); });
  if (state.PointCount != countBefore) {
    announcer->Announce(ToQString(DescribePoint(state, state.PointCount == "1" ? 1 : 2, wording)));
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
  // Only shows the picture; grab() and flushes after drawing must not rebuild it.
  QPainter painter(this);
  screen->Show(painter, event->region());
  listening->PaintMarker(painter);
}

void MainWindow::showEvent(QShowEvent* event) {
  // Fitted here, not when made, for the reason the texts are shown here (see the constructor).
  if (!captionsFitted) {
    FitCaptions(*this);
    captionsFitted = true;
  }
  Guarded([&] { ShowTexts(); });
  // The window system's handle exists from the first showing on; its exposes rebuild the picture.
  WatchWindowHandle();
  QWidget::showEvent(event);
}

// The one rule for rebuilding the picture: the window system exposes the shown window. That
// covers its showing, its uncovering and its restoring from minimised, each once; a paint
// asked for by the program (grab, a flush after drawing) shows the picture as it stands.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow && event->type() == QEvent::Expose && watchedWindow->isExposed() &&
      isVisible()) {
    RebuildPicture();
  }
  // The Menu key's own shortcut opens the picture menu; the menu the window system asks for
  // with the same key would be the focused control's, a coordinate box's editing menu.
  if (watched == watchedWindow && event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
  // The plotting area tells of the picture commands when the pointer rests over it.
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect area = PlotAreaPlace(*this);
    if (area.contains(help->pos())) {
      // Kept over the plotting area, so that it never covers the readout in the boxes beside it.
      const QString tip = PlotAreaToolTip();
      const QFontMetrics metrics(QToolTip::font());
      int width = 0;
      for (const QString& line : tip.split(u'\n')) {
        width = std::max(width, metrics.horizontalAdvance(line));
      }
      // The label's margins and frame, and the offset Qt puts it at from the pointer.
      constexpr int kTipFrame = 16;
      const QPoint at(std::min(help->pos().x(), area.right() + 1 - width - kTipFrame),
                      help->pos().y());
      QToolTip::showText(mapToGlobal(QPoint(std::max(area.left(), at.x()), at.y())), tip, this,
                         area);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return WindowBase::event(event);
}

void MainWindow::SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) {
  // The key-in window's message stands over the key-in window, which is active again after OK.
  // Only that window's Set buttons call here, so it exists.
  messageOwner = windows->KeyInWindowIfOpen();
  const int messagesBefore = messagesShown;
  Run([&] { tarvelo::SetPointFromKeyIn(state, scale, *screen, *this, point, xText, yText); });
  messageOwner = nullptr;
  if (messagesShown == messagesBefore) {
    announcer->Announce(ToQString(DescribePoint(state, point, wording)));
  }
}

void MainWindow::ShowMessage(std::string_view message) {
  ++messagesShown;
  // The box shows the state and the picture as the completed steps left them.
  ShowTexts();
  screen->ShowPainted();
  QWidget* owner = messageOwner != nullptr ? messageOwner.data() : this;
  // The model's messages are its marked texts, in one context.
  ShowMessageBox(owner, WholeTranslatedText(kMessageWords, std::string(message).c_str()));
}

}  // namespace tarvelo
