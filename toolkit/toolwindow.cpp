#include "toolkit/toolwindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include "toolkit/accessibility.h"
#include "toolkit/appicon.h"
#include "toolkit/colours.h"
#include "toolkit/compositorstates.h"
#include "toolkit/fonts.h"
#include "toolkit/programstyle.h"
#include "toolkit/screenfit.h"
#include "toolkit/units.h"
#include "toolkit/waylandcaption.h"
#include "toolkit/westonx11.h"
#include "toolkit/x11windowmanager.h"

namespace tarvelo {

namespace {

// A slim caption with a close box only for a tool window; the main and start-up windows have the
// frame's minimise box too where it offers one. On Wayland where the compositor's frame would
// not do (toolkit/waylandcaption) the window has none and the program draws its caption; a
// close box would bring Qt's frame back where the compositor draws none. Elsewhere the window
// asks for its frame, as on X11.
Qt::WindowFlags FrameFlags(Qt::WindowType type) {
  const CaptionBoxes boxes =
      type == Qt::Tool ? CaptionBoxes::CloseOnly : CaptionBoxes::MinimiseAndClose;
  if (ProgramDrawsCaption(boxes)) return type | Qt::FramelessWindowHint;
  return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

}  // namespace

void SetUpToolWindow(QWidget& window, const char* objectName, const QString& caption, int leftTwips,
                     int topTwips, int clientWidthTwips, int clientHeightTwips) {
  window.setObjectName(QString::fromLatin1(objectName));
  window.setWindowTitle(caption);
  window.setWindowIcon(ApplicationIcon());
  // Qt::Tool keeps the window out of the task bar; the hints leave only the caption and close box.
  window.setWindowFlags(FrameFlags(Qt::Tool));
  window.setFixedSize(units::TwipsToPixels(clientWidthTwips),
                      units::TwipsToPixels(clientHeightTwips));
  UseProgramStyle();
  MarkProgramWindow(window);
  window.setPalette(WindowPalette());
  window.setFont(DefaultFont());
  window.setAutoFillBackground(true);
  window.move(units::TwipsToPixels(leftTwips), units::TwipsToPixels(topTwips));
  KeepOnScreen(window, PlacedBy::OuterCorner);
  KeepNormalState(window);
  AddWaylandCaption(window);
  TellToolWindowType(window);
  KeepFixedSizeUnderWeston(window);
}

void KeepTaskBarEntry(QWidget& window) {
  window.setWindowFlags(FrameFlags(Qt::Window));
}

void PlaceClientArea(QWidget& window, int leftTwips, int topTwips) {
  // A geometry, unlike move(), places a top-level window's client area.
  window.setGeometry(QRect(QPoint(units::TwipsToPixels(leftTwips), units::TwipsToPixels(topTwips)),
                           window.size()));
  KeepOnScreen(window, PlacedBy::ClientArea);
}

void SetOwner(QWidget& window, QWidget& owner) {
  // Qt keeps the window a window of its own; the window system sees WM_TRANSIENT_FOR the owner.
  window.setParent(&owner, window.windowFlags());
}

void PlaceControl(QWidget& control, const char* objectName, int leftTwips, int topTwips,
                  int widthTwips, int heightTwips) {
  control.setObjectName(QString::fromLatin1(objectName));
  QRect place = units::TwipsRect(leftTwips, topTwips, widthTwips, heightTwips);
  if (const QWidget* window = control.parentWidget()) {
    place = QStyle::visualRect(QGuiApplication::layoutDirection(), window->rect(), place);
  }
  control.setGeometry(place);
  // Qt hands an event a control ignores (a label ignores every click) on to the window.
  control.setAttribute(Qt::WA_NoMousePropagation);
  // The window's own colours, shared rather than inherited: an inherited palette is a new copy,
  // with a key of its own, for each control of each new window.
  control.setPalette(WindowPalette());
  // Its own font, not one inherited: a font the desktop gives its kind of control would win.
  control.setFont(DefaultFont());
}

void SetWhiteBackground(QWidget& control) {
  control.setPalette(WhiteControlPalette());
}

QLabel* PlaceLabel(QWidget& window, const char* objectName, const QString& text, int leftTwips,
                   int topTwips, int widthTwips, int heightTwips, Qt::Alignment alignment) {
  auto* label = new QLabel(text, &window);
  PlaceControl(*label, objectName, leftTwips, topTwips, widthTwips, heightTwips);
  label->setAlignment(alignment);
  SetWhiteBackground(*label);
  return label;
}

}  // namespace tarvelo
