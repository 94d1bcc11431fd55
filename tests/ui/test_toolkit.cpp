// Our window-system layer on its own: units, the tool-window frame, the icon, fonts, the message
// box and the spin button.
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "messagecatcher.h"
#include "toolkit/appicon.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/messagebox.h"
#include "toolkit/ratiolayout.h"
#include "toolkit/screenfit.h"
#include "toolkit/shownlabel.h"
#include "toolkit/spinbutton.h"
#include "toolkit/textfit.h"
#include "toolkit/toolwindow.h"
#include "toolkit/units.h"
#include "toolkit/waylandcaption.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using tarvelo::test::MessageCatcher;

// Qt Test runs the slots in the order of their declaration and feeds each one the rows of its
// _data namesake. There is no shared fixture: every test builds its own widgets, so that nothing
// one widget remembers reaches the next test.
class TestToolkit : public QObject {
  Q_OBJECT

 private slots:
  // First, before anything else could load an image plugin.
  void iconIsTheDrawnPictureAndLoadsNoImagePlugin();
  void twipsToPixels_data();
  void twipsToPixels();
  void centimetres();
  void toolWindowFrame();
  void placedControlKeepsItsPointerEvents();
  void fittedFrameCorner_data();
  void fittedFrameCorner();
  void screenFitPasses_data();
  void screenFitPasses();
  void focusFrameColour_data();
  void focusFrameColour();
  void ratioLayout_data();
  void ratioLayout();
  void rememberedRatioLayouts();
  void fonts_data();
  void fonts();
  void messageBox();
  void captionShowsTheTitle_data();
  void captionShowsTheTitle();
  void captionCloseBox_data();
  void captionCloseBox();
  void fittingFont_data();
  void fittingFont();

  void spinArrowHalves_data();
  void spinArrowHalves();
  void spinHeldArrowRepeatsUntilReleased_data();
  void spinHeldArrowRepeatsUntilReleased();
  void spinKeysAndFocus();
  void spinLookFollowsItsState_data();
  void spinLookFollowsItsState();
  void shownTextFollowsItsFont_data();
  void shownTextFollowsItsFont();
};

void TestToolkit::iconIsTheDrawnPictureAndLoadsNoImagePlugin() {
  QWidget window;
  SetUpToolWindow(window, "FormX", QStringLiteral("Caption"), 150, 1950, 8535, 5715);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
  // The kernel lists here each file mapped into the process, so a loaded plugin shows by its
  // folder's name. The list is read before the PNG below is opened, because reading an image file
  // may itself make Qt load plugins.
  QFile maps(QStringLiteral("/proc/self/maps"));
  QVERIFY(maps.open(QIODevice::ReadOnly));
  QVERIFY(!maps.readAll().contains("/imageformats/"));

  // The same pixels as the installed picture, which make-icon.py draws with them.
  const QImage drawn(QStringLiteral(TARVELO_DATA_DIR "/tarvelo.png"));
  QCOMPARE(icon.size(), QSize(32, 32));
  // QImage compares unequal when the formats differ, even with the same colours, so both are
  // brought to one format first. A picture that could not be read is null and fails here too.
  QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
           drawn.convertToFormat(QImage::Format_ARGB32));
}

// 15 twips make a pixel, and the result is rounded to the nearest one: 8 / 15 = 0.53 gives 1,
// while 7 / 15 = 0.47 gives 0.
void TestToolkit::twipsToPixels_data() {
  QTest::addColumn<int>("twips");
  QTest::addColumn<int>("pixels");
  QTest::newRow("main window width") << 8535 << 569;
  QTest::newRow("main window height") << 5715 << 381;
  QTest::newRow("command panel start") << 5880 << 392;
  QTest::newRow("one pixel") << 15 << 1;
  QTest::newRow("half a pixel rounds up") << 8 << 1;
  QTest::newRow("under half a pixel") << 7 << 0;
}

void TestToolkit::twipsToPixels() {
  QFETCH(int, twips);
  QFETCH(int, pixels);
  QCOMPARE(units::TwipsToPixels(twips), pixels);
}

void TestToolkit::centimetres() {
  // 96 logical dots per inch.
  QCOMPARE(units::CmToPixels(2.54), 96.0);
  QCOMPARE(units::CmToPixels(10, 5), QPointF(96 * 10 / 2.54, 96 * 5 / 2.54));
  // The way to pixels and back multiplies and divides by 2.54, which a double cannot hold exactly.
  // The result is compared as a float, where the last bits of the double no longer count.
  QCOMPARE(static_cast<float>(units::PixelsToCm(units::CmToPixels(4.875))), 4.875f);
  // 2.54 cm are 96 logical pixels and 5.08 cm are 192; at a device pixel ratio of 2 they become
  // 192 and 384.
  QCOMPARE(units::CmToDevicePixels(2.54, 5.08, 2.0), QPointF(192, 384));
  QCOMPARE(units::DevicePenWidth(3, 1.0), 3);
  // Scaled by 0.5, a pen of 1 would be half a pixel wide; it stays at 1 so that the line does not
  // vanish.
  QCOMPARE(units::DevicePenWidth(1, 0.5), 1);
  QCOMPARE(units::DevicePenWidth(3, 2.0), 6);
  QCOMPARE(units::TwipsRect(5880, 960, 735, 375), QRect(392, 64, 49, 25));
}

void TestToolkit::toolWindowFrame() {
  QWidget window;
  SetUpToolWindow(window, "FormX", QStringLiteral("Caption"), 150, 1950, 8535, 5715);
  QCOMPARE(window.objectName(), QStringLiteral("FormX"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Caption"));
  QCOMPARE(window.size(), QSize(569, 381));
  // Equal minimum and maximum sizes keep the user from resizing the window: 8535 by 5715 twips are
  // 569 by 381 pixels.
  QCOMPARE(window.minimumSize(), QSize(569, 381));
  QCOMPARE(window.maximumSize(), QSize(569, 381));
  // The flags hold the window's type and its hints in one value, so the type has to be masked out
  // before it is compared.
  QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(window.autoFillBackground());
  // 150 and 1950 twips are 10 and 130 pixels. The window is not shown, so no window manager has
  // had a chance to move it.
  QCOMPARE(window.pos(), QPoint(10, 130));
  QVERIFY(!window.windowIcon().isNull());
}

void TestToolkit::placedControlKeepsItsPointerEvents() {
  QWidget window;
  window.resize(200, 100);
  auto* label = new QLabel(QStringLiteral("caption"), &window);
  PlaceControl(*label, "Label7", 150, 300, 735, 375);
  QCOMPARE(label->objectName(), QStringLiteral("Label7"));
  QCOMPARE(label->geometry(), QRect(10, 20, 49, 25));

  // The window records a press that reaches it; a label ignores it, and it must stop there.
  class Recording : public QWidget {
   public:
    int presses = 0;

   protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
  } parent;
  parent.resize(200, 100);
  auto* placed = new QLabel(QStringLiteral("x"), &parent);
  PlaceControl(*placed, "Label1", 0, 0, 300, 300);
  auto* unplaced = new QLabel(QStringLiteral("y"), &parent);
  unplaced->setGeometry(50, 0, 20, 20);
  QTest::mouseClick(placed, Qt::LeftButton);
  QCOMPARE(parent.presses, 0);
  // The counter-check: a label set up without PlaceControl does let the press through to its
  // parent. Without this, the 0 above could simply mean that no press ever arrives.
  QTest::mouseClick(unplaced, Qt::LeftButton);
  QCOMPARE(parent.presses, 1);
}

// A frame that fits keeps its corner, and one that sticks out moves just far enough to touch the
// edge it crossed. When it is larger than the area, the top left edges win, so that the caption
// stays within reach.
void TestToolkit::fittedFrameCorner_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("corner");
  const QRect screen(0, 0, 800, 500);
  const QRect belowAPanel(0, 32, 800, 468);
  QTest::newRow("fits: stays") << QRect(10, 130, 571, 370) << screen << QPoint(10, 130);
  QTest::newRow("touching the edges: stays") << QRect(0, 0, 800, 500) << screen << QPoint(0, 0);
  // The frame would end at 130 + 401 = 531, which is 31 below the screen's 500, so its top goes
  // from 130 to 99.
  QTest::newRow("off the bottom: up to the edge")
      << QRect(10, 130, 571, 401) << screen << QPoint(10, 99);
  QTest::newRow("off the right: left to the edge")
      << QRect(700, 10, 200, 100) << screen << QPoint(600, 10);
  QTest::newRow("off the top and left: in to the edges")
      << QRect(-5, -8, 200, 100) << screen << QPoint(0, 0);
  QTest::newRow("under a panel: below it")
      << QRect(10, 10, 200, 100) << belowAPanel << QPoint(10, 32);
  // 600 pixels cannot fit into 468. Lining up the bottom would push the caption under the panel,
  // so the top goes to 32 instead.
  QTest::newRow("taller than the area: its top at the top")
      << QRect(10, 100, 200, 600) << belowAPanel << QPoint(10, 32);
  // The second screen spans 800 to 1824 across and 0 to 768 down, so the corner comes to 1824 -
  // 200 = 1624 and 768 - 200 = 568. The edges count from the area's own origin, not from 0.
  QTest::newRow("on a second screen")
      << QRect(1700, 900, 200, 200) << QRect(800, 0, 1024, 768) << QPoint(1624, 568);
  // What Qt makes of a screen at scale 0: a frame of a width near the end of int's range.
  QTest::newRow("a frame of absurd width: no overflow")
      << QRect(QPoint(0, 0), QPoint(-2147483622, 0)) << QRect(0, 0, 27, 27) << QPoint(0, 0);
}

void TestToolkit::fittedFrameCorner() {
  QFETCH(QRect, frame);
  QFETCH(QRect, available);
  QFETCH(QPoint, corner);
  QCOMPARE(FittedFrameCorner(frame, available), corner);
}

void TestToolkit::screenFitPasses_data() {
  QTest::addColumn<bool>("byClientArea");
  QTest::addColumn<QRect>("client");  // and for a window placed by its outer corner, that corner
  QTest::addColumn<QMargins>("standIn");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QPoint>("firstShift");   // at the showing, with the stand-in frame
  QTest::addColumn<QPoint>("secondShift");  // when the window manager's frame arrives
  const QMargins none;
  // QMargins takes left, top, right and bottom, so this frame has a caption of 24 pixels and
  // borders of 4.
  const QMargins slim(4, 24, 4, 4);
  QTest::newRow("fits with its frame: stays")
      << true << QRect(152, 103, 300, 200) << slim << slim << QPoint() << QPoint();
  QTest::newRow("off the bottom with the stand-in: up at the showing, then stays")
      << true << QRect(10, 600, 300, 200) << slim << slim << QPoint(0, -36) << QPoint();
  QTest::newRow("no stand-in yet, the frame arrives: up once it is known")
      << true << QRect(10, 568, 300, 200) << none << slim << QPoint() << QPoint(0, -4);
  QTest::newRow("the frame wider than the stand-in: in from the right")
      << true << QRect(724, 30, 300, 200) << none << slim << QPoint() << QPoint(-4, 0);
  // Here 560 is the top of the frame, not of the client area: 560 + 24 + 200 + 4 = 788, which is
  // 20 too low.
  QTest::newRow("placed by its outer corner: the stand-in's caption below it")
      << false << QRect(8, 560, 300, 200) << slim << slim << QPoint(0, -20) << QPoint();
}

void TestToolkit::screenFitPasses() {
  QFETCH(bool, byClientArea);
  QFETCH(QRect, client);
  QFETCH(QMargins, standIn);
  QFETCH(QMargins, frame);
  QFETCH(QPoint, firstShift);
  QFETCH(QPoint, secondShift);
  const QRect screen(0, 0, 1024, 768);
  WindowPlace place{
      client,       client.topLeft(), byClientArea ? PlacedBy::ClientArea : PlacedBy::OuterCorner,
      std::nullopt, standIn,          screen};
  ScreenFitPasses passes;
  // Plays the window system's part: it carries out the shift that was asked for, so that the next
  // pass sees the window where it would then be. No shift at all counts as a shift of zero.
  const auto moveBy = [&place](const std::optional<QPoint>& shift) {
    place.client.translate(shift.value_or(QPoint()));
    place.outerCorner += shift.value_or(QPoint());
    return shift.value_or(QPoint());
  };
  QCOMPARE(moveBy(passes.Shown(place)), firstShift);
  // Moves before the frame arrives change nothing.
  QCOMPARE(passes.Changed(place), std::nullopt);
  place.frame = frame;
  // A window placed by its outer corner keeps that corner when the frame arrives, so its client
  // area moves in by the left border and the caption. A window placed by its client area stays as
  // it is.
  if (!byClientArea) place.client.translate(frame.left(), frame.top());
  QCOMPARE(moveBy(passes.Changed(place)), secondShift);
  // The fitting is over once the frame has been dealt with. A later change, such as the user
  // dragging the window, must not pull it back.
  QCOMPARE(passes.Changed(place), std::nullopt);
  // Where it ends, the whole frame lies on the screen.
  const QRect outer = byClientArea ? place.client.marginsAdded(frame)
                                   : QRect(place.outerCorner, place.client.size().grownBy(frame));
  QVERIFY(screen.contains(outer));
}

// The text's own colour is kept as long as it reaches a contrast of 4.5 : 1 with what lies under
// it. Below that the frame turns black or white, whichever stands out there. The greys of 4.6 and
// 3 lie on either side of the limit.
void TestToolkit::focusFrameColour_data() {
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("under");
  QTest::addColumn<QColor>("frame");
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  QTest::newRow("black on white: the text's") << black << white << black;
  QTest::newRow("grey of 4.6 : 1 on white: the text's")
      << QColor(0x75, 0x75, 0x75) << white << QColor(0x75, 0x75, 0x75);
  QTest::newRow("grey of 3 : 1 on white: black") << QColor(0x94, 0x94, 0x94) << white << black;
  QTest::newRow("grey of 1.6 : 1 on white: black") << QColor(0xcc, 0xcc, 0xcc) << white << black;
  QTest::newRow("white on light grey: black") << white << QColor(0xcc, 0xcc, 0xcc) << black;
  QTest::newRow("white on dark blue: the text's") << white << QColor(0, 0, 0x80) << white;
  QTest::newRow("dark grey on black: white") << QColor(0x33, 0x33, 0x33) << black << white;
}

void TestToolkit::focusFrameColour() {
  QFETCH(QColor, text);
  QFETCH(QColor, under);
  QFETCH(QColor, frame);
  QCOMPARE(FocusFrameColour(text, under), frame);
  QVERIFY(ContrastRatio(frame, under) >= 4.5);
}

// The rows follow the order in which room is won: the room grows first, then the font shrinks, and
// when even the smallest font is too wide, a number is shortened.
void TestToolkit::ratioLayout_data() {
  QTest::addColumn<QString>("units");
  QTest::addColumn<QString>("cm");
  QTest::addColumn<int>("roomWidth");
  QTest::addColumn<int>("growth");  // how far the room may grow: to the right, or left below 0
  QTest::addColumn<bool>("grown");
  QTest::addColumn<bool>("fullSize");
  QTest::addColumn<bool>("unitsWhole");
  QTest::addColumn<bool>("cmWhole");
  QTest::newRow("1 : 1, centred in its room")
      << u"1"_s << u"1"_s << 60 << 30 << false << true << true << true;
  QTest::newRow("10 : 10, the room grown as it needs")
      << u"10"_s << u"10"_s << 30 << 60 << true << true << true << true;
  QTest::newRow("10 : 10, the room grown to the left, right to left")
      << u"10"_s << u"10"_s << 30 << -60 << true << true << true << true;
  QTest::newRow("10 : 10, no room to grow: smaller")
      << u"10"_s << u"10"_s << 36 << 0 << false << false << true << true;
  // The room may grow from 39 to 63 pixels. It does, and the font still has to shrink, but both
  // numbers stay whole.
  QTest::newRow("1234 : 1234 in the main window's room")
      << u"1234"_s << u"1234"_s << 39 << 24 << true << false << true << true;
  QTest::newRow("123456 : 1, the units shortened")
      << u"123456"_s << u"1"_s << 30 << 0 << false << false << false << true;
  QTest::newRow("1 : 123456, the cm shortened")
      << u"1"_s << u"123456"_s << 30 << 0 << false << false << true << false;
  // Just the units lose digits. Shortening the longer number first leaves the shorter one
  // readable.
  QTest::newRow("12345678 : 123, the wider shortened first")
      << u"12345678"_s << u"123"_s << 40 << 0 << false << false << false << true;
}

void TestToolkit::ratioLayout() {
  QFETCH(QString, units);
  QFETCH(QString, cm);
  QFETCH(int, roomWidth);
  QFETCH(int, growth);
  QFETCH(bool, grown);
  QFETCH(bool, fullSize);
  QFETCH(bool, unitsWhole);
  QFETCH(bool, cmWhole);
  QWidget widget;
  const QFont full = NamedFont(QStringLiteral("MS Sans Serif"), 12);
  const QRect room(100, 64, roomWidth, 25);
  // A growth of -60 moves the left edge alone: a room from 100 to 129 may then reach from 40 to
  // 129.
  const QRect widest =
      growth >= 0 ? room.adjusted(0, 0, growth, 0) : room.adjusted(growth, 0, 0, 0);
  const RatioLayout layout = LayOutRatio(widget, full, units, cm, room, widest);
  // The side it may not grow on stays where it was.
  QCOMPARE(growth >= 0 ? layout.room.topLeft() : layout.room.topRight(),
           growth >= 0 ? room.topLeft() : room.topRight());
  QCOMPARE(layout.room.height(), room.height());
  QVERIFY(widest.contains(layout.room));
  QCOMPARE(layout.room.width() > room.width(), grown);
  QCOMPARE(layout.font.pointSizeF() == 12.0, fullSize);
  QVERIFY(layout.font.pointSizeF() >= kSmallestPoints);
  QCOMPARE(layout.shortened, !unitsWhole || !cmWhole);
  // A shortened text ends in an ellipsis, and what stands before it must be the beginning of the
  // number: "12…" is accepted for "123456", "56…" is not.
  const auto shownAs = [](const QString& shown, const QString& text, bool whole) {
    return whole ? shown == text : shown.endsWith(u'\u2026') && text.startsWith(shown.chopped(1));
  };
  QVERIFY2(shownAs(layout.parts[0].shown, units, unitsWhole), qPrintable(layout.parts[0].shown));
  QCOMPARE(layout.parts[1].shown, u":"_s);
  QVERIFY2(shownAs(layout.parts[2].shown, cm, cmWhole), qPrintable(layout.parts[2].shown));
  // The parts tile the room; the inks stand in order, apart, a clear column inside either end,
  // and as far from one end as from the other.
  QCOMPARE(layout.parts[0].box.left(), layout.room.left());
  // QRect::right() is the last column inside the box, so the next box begins one further on,
  // without a gap or an overlap.
  QCOMPARE(layout.parts[1].box.left(), layout.parts[0].box.right() + 1);
  QCOMPARE(layout.parts[2].box.left(), layout.parts[1].box.right() + 1);
  QCOMPARE(layout.parts[2].box.right(), layout.room.right());
  const QFontMetricsF metrics(layout.font, &widget);
  std::vector<std::pair<double, double>> inks;
  for (const RatioPart& part : layout.parts) {
    // The ink's rectangle is measured from the text's origin, so the box's left edge and the
    // part's indent are added to get its place in the widget.
    const QRectF ink = metrics.tightBoundingRect(part.shown);
    const double origin = part.box.left() + part.indent;
    inks.emplace_back(origin + ink.left(), origin + ink.right());
  }
  QVERIFY(inks[0].first >= layout.room.left() + 1);
  QVERIFY(inks[1].first > inks[0].second && inks[2].first > inks[1].second);
  QVERIFY(inks[2].second <= layout.room.right());
  const double before = inks[0].first - layout.room.left();
  // The + 1 turns the room's last column into its outer edge, to match the left side, where the
  // first column is the edge. The inks may end between whole pixels, hence the tolerance of 1.5.
  const double after = layout.room.right() + 1 - inks[2].second;
  QVERIFY2(std::abs(before - after) <= 1.5,
           qPrintable(u"%1 before, %2 after"_s.arg(before).arg(after)));
}

void TestToolkit::rememberedRatioLayouts() {
  // Back and forth over a few ratios, as a spin goes, then the same texts in another font and in
  // another room: each time the layout a fresh one would be, never a remembered one of another.
  QWidget widget;
  const QFont full = NamedFont(QStringLiteral("MS Sans Serif"), 12);
  const QFont smaller = NamedFont(QStringLiteral("MS Sans Serif"), 8.25);
  const QRect room(100, 64, 39, 25);
  const QRect widest = room.adjusted(0, 0, 24, 0);
  const QRect narrower = room.adjusted(0, 0, -10, 0);
  struct Step {
    QString units;
    QString cm;
    QFont font;
    QRect room;
  };
  // The third step returns to a ratio already laid out, which is where a remembered layout may be
  // used. The fifth changes the font alone and the sixth the room alone, so a memory that went by
  // the texts only would give itself away.
  const std::vector<Step> steps{
      {u"1"_s, u"1"_s, full, room},        {u"2"_s, u"1"_s, full, room},
      {u"1"_s, u"1"_s, full, room},        {u"12345"_s, u"1"_s, full, room},
      {u"1"_s, u"1"_s, smaller, room},     {u"1"_s, u"1"_s, full, narrower},
      {u"12345"_s, u"1"_s, full, narrower}};
  RememberedRatioLayouts remembered;
  for (const Step& step : steps) {
    // The reference is used up before the next call of LayOut, so the test does not depend on how
    // long a remembered layout stays in place. The union makes sure that the widest room encloses
    // the step's room.
    const RatioLayout& got = remembered.LayOut(widget, step.font, step.units, step.cm, step.room,
                                               widest.united(step.room));
    const RatioLayout fresh =
        LayOutRatio(widget, step.font, step.units, step.cm, step.room, widest.united(step.room));
    const QString what = step.units + u" : "_s + step.cm;
    QVERIFY2(got.font == fresh.font, qPrintable(what));
    QCOMPARE(got.room, fresh.room);
    QCOMPARE(got.shortened, fresh.shortened);
    for (std::size_t at = 0; at < got.parts.size(); ++at) {
      QCOMPARE(got.parts[at].box, fresh.parts[at].box);
      QCOMPARE(got.parts[at].indent, fresh.parts[at].indent);
      QCOMPARE(got.parts[at].drop, fresh.parts[at].drop);
      QCOMPARE(got.parts[at].shown, fresh.parts[at].shown);
    }
  }
}

void TestToolkit::fonts_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("underline");
  // The families that may be shown in place of the one asked for; any one of them will do.
  QTest::addColumn<QStringList>("shownAs");

  QTest::newRow("panel labels") << u"MS Sans Serif"_s << 12.0 << false << false
                                << QStringList{"Liberation Sans", "DejaVu Sans"};
  QTest::newRow("link, underlined") << u"MS Sans Serif"_s << 8.25 << false << true
                                    << QStringList{"Liberation Sans", "DejaVu Sans"};
  QTest::newRow("contact line, bold") << u"Times New Roman"_s << 11.25 << true << false
                                      << QStringList{"Liberation Serif", "DejaVu Serif"};
  QTest::newRow("countdown") << u"Comic Sans MS"_s << 21.75 << false << false
                             << QStringList{"Comic Neue"};
}

void TestToolkit::fonts() {
  QFETCH(QString, family);
  QFETCH(double, points);
  QFETCH(bool, bold);
  QFETCH(bool, underline);
  QFETCH(QStringList, shownAs);

  const QFont font = NamedFont(family, points, bold, underline);
  // Missing here, the family is asked for through its substitute.
  QVERIFY2(font.family() == family || shownAs.contains(font.family()), qPrintable(font.family()));
  QCOMPARE(font.pointSizeF(), points);
  QCOMPARE(font.bold(), bold);
  QCOMPARE(font.underline(), underline);
  QVERIFY(!font.italic());
  // QFont repeats what was requested, while QFontInfo tells which font the system really found.
  // Only the second shows whether a substitute is installed.
  const QFontInfo shown(font);
  QVERIFY2(shownAs.contains(shown.family()), qPrintable(shown.family()));
  // What is asked for is what is shown: no fallback stood in for it.
  QCOMPARE(shown.family(), font.family());
  QCOMPARE(shown.bold(), bold);
}

void TestToolkit::messageBox() {
  QWidget owner;
  owner.show();
  MessageCatcher catcher;
  bool modal = false;
  int buttons = 0;
  // ShowMessageBox does not return while the box is open, so this is handed over beforehand and
  // runs during the call. It leaves its findings in the two locals, which are checked afterwards.
  catcher.WhileOpen([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    modal = box->isModal();
    buttons = static_cast<int>(box->buttons().size());
  });
  ShowMessageBox(&owner, QStringLiteral("You have entered an invalid value"));
  // Returns only once the box has been dismissed.
  QCOMPARE(catcher.messages.size(), 1);
  QCOMPARE(catcher.messages[0].title, QStringLiteral("Tarvelo"));
  QCOMPARE(catcher.messages[0].text, QStringLiteral("You have entered an invalid value"));
  QVERIFY(modal);
  QCOMPARE(buttons, 1);
  // No modal window may stay behind, or it would block the input of the tests that follow.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

namespace {

// Paints the caption of a window that is never shown, 2460 / 15 = 164 pixels wide and 24 high. The
// image starts with undefined pixels, so two pictures can be relied on to match only if
// PaintCaption covers the whole rectangle.
QImage CaptionPicture(const QString& title, const char* objectName) {
  QWidget window;
  SetUpToolWindow(window, objectName, title, 0, 0, 2460, 510);
  QImage picture(window.width(), 24, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&picture);
  PaintCaption(painter, picture.rect(), window);
  return picture;
}

}  // namespace

void TestToolkit::captionShowsTheTitle_data() {
  QTest::addColumn<QString>("otherTitle");
  QTest::addColumn<QByteArray>("otherName");
  QTest::addColumn<bool>("same");
  // The title is the same and the object name differs, so a caption that took its text from the
  // object name would give another picture.
  QTest::newRow("the title, not the object name") << u"Gradient"_s << "Form4"_ba << true;
  QTest::newRow("another title") << u"Equation"_s << "Form5"_ba << false;
}

void TestToolkit::captionShowsTheTitle() {
  // The caption of Form5 "Gradient" against that of another window.
  QFETCH(QString, otherTitle);
  QFETCH(QByteArray, otherName);
  QFETCH(bool, same);
  const QImage gradient = CaptionPicture(u"Gradient"_s, "Form5");
  QCOMPARE(CaptionPicture(otherTitle, otherName.constData()) == gradient, same);
}

void TestToolkit::captionCloseBox_data() {
  QTest::addColumn<QPoint>("press");
  QTest::addColumn<QPoint>("release");
  QTest::addColumn<bool>("closes");
  // The caption is 300 px wide: its close box is its last square.
  const QPoint closeBox(290, 10);
  // The caption is 20 pixels high, so the close box reaches from 280 to 299 across; 40 lies well
  // to its left.
  const QPoint title(40, 10);
  QTest::newRow("press and release on the close box") << closeBox << closeBox << true;
  QTest::newRow("a drag from the title ending on the close box") << title << closeBox << false;
  QTest::newRow("pressed on the close box, released on the title") << closeBox << title << false;
  QTest::newRow("a click on the title") << title << title << false;
}

void TestToolkit::captionCloseBox() {
  QFETCH(QPoint, press);
  QFETCH(QPoint, release);
  QFETCH(bool, closes);
  QWidget window;
  SetUpToolWindow(window, "FormX", u"Caption"_s, 0, 0, 4500, 1500);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The caption is a window of its own that belongs to the caller. Declared after the window it
  // serves, it is destroyed before it.
  std::unique_ptr<QRasterWindow> caption(MakeCaption(window));
  caption->setGeometry(0, 0, 300, 20);
  caption->show();
  QTest::mousePress(caption.get(), Qt::LeftButton, {}, press);
  QTest::mouseMove(caption.get(), release);
  QTest::mouseRelease(caption.get(), Qt::LeftButton, {}, release);
  if (closes) {
    // The close is not carried out within the release itself, so the event loop has to run before
    // the window is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
  } else {
    // The close comes, if it comes, once the release is over: the queued events are let through.
    QCoreApplication::processEvents();
    // The second round lets through what the first one posted; a close that was still under way
    // would show by now.
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
  }
}

void TestToolkit::fittingFont_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("widthAtFullSize");  // the room, as a share of the text's own width
  QTest::newRow("fits: the full size") << u"The Gradient is 0.83"_s << 1.2;
  QTest::newRow("a little too wide: a little smaller") << u"The Gradient is -327.68"_s << 0.9;
  // A fifth of the width would call for about 2.4 points. The size stops at 7.5, and the text
  // stays wider than its room.
  QTest::newRow("far too wide: no smaller than 7.5 points") << u"125 : 25"_s << 0.2;
}

void TestToolkit::fittingFont() {
  QFETCH(QString, text);
  QFETCH(double, widthAtFullSize);
  QWidget widget;
  const QFont full = NamedFont(QStringLiteral("MS Sans Serif"), 12);
  // The room is a share of the text's measured width, so the rows mean the same with whichever
  // font is installed.
  const double width = TextWidth(widget, full, text) * widthAtFullSize;
  const QFont fitted = FittingFont(widget, full, text, width);
  const double points = fitted.pointSizeF();
  QVERIFY(points <= 12.0 && points >= kSmallestPoints);
  QCOMPARE(fitted.family(), full.family());
  // At the smallest size the text may still be too wide, so the fit is required only above it.
  if (points > kSmallestPoints) {
    QVERIFY(TextWidth(widget, fitted, text) <= width);
  }
  // Smaller only as far as it must: a quarter point more would not fit.
  if (points < 12.0) {
    QFont larger = fitted;
    // Sizes go down in steps of a quarter point, so one step up must already be too wide;
    // otherwise the text was made smaller than needed.
    larger.setPointSizeF(points + 0.25);
    QVERIFY(TextWidth(widget, larger, text) > width);
  }
  QCOMPARE(points == 12.0, widthAtFullSize >= 1.0);
}

void TestToolkit::spinArrowHalves_data() {
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("ups");
  QTest::addColumn<int>("downs");
  // 17 x 25 as in the main window's scale row.
  QTest::newRow("top edge") << 0 << 1 << 0;
  // Of the 25 rows, 0 to 12 belong to the up arrow and 13 to 24 to the down arrow, so the middle
  // row counts as up.
  QTest::newRow("just above the middle") << 12 << 1 << 0;
  QTest::newRow("just below the middle") << 13 << 0 << 1;
  QTest::newRow("bottom edge") << 24 << 0 << 1;
}

void TestToolkit::spinArrowHalves() {
  QFETCH(int, y);
  QFETCH(int, ups);
  QFETCH(int, downs);
  SpinButton spin;
  spin.resize(17, 25);
  spin.show();
  QSignalSpy up(&spin, &SpinButton::SpinUp);
  QSignalSpy down(&spin, &SpinButton::SpinDown);
  QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, y));
  QCOMPARE(up.count(), ups);
  QCOMPARE(down.count(), downs);
  // Only the primary button presses an arrow.
  QTest::mouseClick(&spin, Qt::RightButton, {}, QPoint(8, y));
  // The sum is still the 1 of the left click: the right click at the same place added nothing to
  // either signal.
  QCOMPARE(up.count() + down.count(), 1);
}

void TestToolkit::spinHeldArrowRepeatsUntilReleased_data() {
  QTest::addColumn<QString>("letGo");
  QTest::newRow("the arrow released") << u"release"_s;
  QTest::newRow("the focus leaves for another control, the button still down") << u"focus"_s;
  QTest::newRow("the spin button hidden, the button still down") << u"hide"_s;
}

void TestToolkit::spinHeldArrowRepeatsUntilReleased() {
  QFETCH(QString, letGo);
  QWidget window;
  auto* spin = new SpinButton(&window);
  spin->setGeometry(0, 0, 17, 25);
  auto* other = new QLineEdit(&window);
  other->setGeometry(20, 0, 60, 25);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QSignalSpy down(spin, &SpinButton::SpinDown);
  QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(8, 20));
  // The first step comes with the press itself, before the event loop has run. The repeats below
  // need the loop.
  QCOMPARE(down.count(), 1);
  // One step from the press and at least two repeats, which shows that the repeating goes on and
  // is not a single late step.
  QTRY_VERIFY_WITH_TIMEOUT(down.count() >= 3, 5000);
  if (letGo == u"release") {
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(8, 20));
  } else if (letGo == u"focus") {
    // The mouse button is not released in this row or the next, so the spin button has to stop
    // repeating on its own when it loses the focus or is hidden.
    other->setFocus();
    QCOMPARE(QApplication::focusWidget(), other);
  } else {
    spin->hide();
  }
  // How many repeats came depends on the machine's speed, so the count at the moment of letting go
  // is the one to hold on to.
  const auto released = down.count();
  // No further step comes once the arrow is let go.
  QVERIFY(!down.wait(600));
  QCOMPARE(down.count(), released);
}

void TestToolkit::spinKeysAndFocus() {
  QWidget window;
  auto* spin = new SpinButton(&window);
  spin->setAccessibleName(QStringLiteral("Scale units: down arrow increases"));
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
  spin->setFocus();
  QCOMPARE(QApplication::focusWidget(), spin);
  QSignalSpy up(spin, &SpinButton::SpinUp);
  QSignalSpy down(spin, &SpinButton::SpinDown);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Up);
  // The left arrow key belongs to neither direction, so it must leave both counts at 2 down and 1
  // up.
  QTest::keyClick(spin, Qt::Key_Left);
  QCOMPARE(down.count(), 2);
  QCOMPARE(up.count(), 1);
  QCOMPARE(spin->accessibleName(), QStringLiteral("Scale units: down arrow increases"));
}

void TestToolkit::spinLookFollowsItsState_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("the up arrow held") << u"up"_s;
  QTest::newRow("the down arrow held") << u"down"_s;
  QTest::newRow("the focus taken") << u"focus"_s;
  QTest::newRow("another palette") << u"palette"_s;
  QTest::newRow("another size") << u"size"_s;
}

// A spin button keeps the pixels of each look it has painted: after a change it must look as one
// that never painted before.
void TestToolkit::spinLookFollowsItsState() {
  QFETCH(QString, change);
  QWidget window;
  window.resize(100, 60);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The change on a spin button, its picture while changed, and the change taken back.
  const auto changed = [&](SpinButton& spin) {
    QPalette dark = spin.palette();
    dark.setColor(QPalette::Button, Qt::darkBlue);
    dark.setColor(QPalette::ButtonText, Qt::yellow);
    if (change == u"up" || change == u"down") {
      // In a button 25 pixels high, 4 lies on the up arrow and 20 on the down arrow.
      QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(8, change == u"up" ? 4 : 20));
    } else if (change == u"focus") {
      spin.setFocus();
    } else if (change == u"palette") {
      spin.setPalette(dark);
    } else {
      spin.resize(21, 31);
    }
    // The picture has to be taken while the arrow is still held; the release below would bring
    // back the ordinary look.
    const QImage picture = spin.grab().toImage();
    if (change == u"up" || change == u"down") QTest::mouseRelease(&spin, Qt::LeftButton);
    return picture;
  };
  auto* painted = new SpinButton(&window);
  painted->setGeometry(0, 0, 17, 25);
  painted->show();
  // This first painting is what gives the button a look to remember; without it the comparison at
  // the end would be between two fresh buttons.
  const QImage before = painted->grab().toImage();
  const QImage after = changed(*painted);
  // The change must be visible at all. If it were not, the two buttons would match below even with
  // an outdated look.
  QVERIFY(after != before);
  auto* fresh = new SpinButton(&window);
  fresh->setGeometry(40, 0, 17, 25);
  fresh->show();
  // The fresh button is painted for the first time after its change. It lies elsewhere in the
  // window, but grab() takes the widget alone, so the pictures can be compared.
  QCOMPARE(after, changed(*fresh));
}

void TestToolkit::shownTextFollowsItsFont_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("another text") << u"text"_s;
  QTest::newRow("another font") << u"font"_s;
  QTest::newRow("right to left") << u"direction"_s;
}

// A label keeps the glyphs of the texts it has shown: after a change it must paint as one that
// never painted before.
void TestToolkit::shownTextFollowsItsFont() {
  QFETCH(QString, change);
  QWidget window;
  window.resize(200, 60);
  window.show();
  const auto changed = [&](ShownTextLabel& label) {
    if (change == u"text") {
      label.ShowAs(u"12…"_s, QPoint(2, 1));
    } else if (change == u"font") {
      QFont larger = label.font();
      // Half as large again, so that glyphs kept from the old size could not pass for the new
      // ones.
      larger.setPointSizeF(larger.pointSizeF() * 1.5);
      label.setFont(larger);
    } else {
      label.setLayoutDirection(Qt::RightToLeft);
    }
    return label.grab().toImage();
  };
  const auto placed = [&](int top) {
    auto* label = new ShownTextLabel(u"10"_s, &window);
    label->setGeometry(0, top, 60, 25);
    // The shown text differs from the "10" the label was made with, so a label that painted its
    // own text would not match after a change of the shown one.
    label->ShowAs(u"1 (2)"_s, QPoint(2, 1));
    label->show();
    return label;
  };
  ShownTextLabel* painted = placed(0);
  const QImage before = painted->grab().toImage();
  const QImage after = changed(*painted);
  QVERIFY(after != before);
  // The second label is made only now and painted after its change, so it has no glyphs from an
  // earlier look.
  QCOMPARE(after, changed(*placed(30)));
}

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
