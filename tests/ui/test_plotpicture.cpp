// The plot's picture leaving the screen: copied, saved as PNG, SVG and PDF through Qt's own file
// dialog, and printed through the print dialog; checked by the pixels of what comes out.
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "mainwindow/mainwindow.h"
#include "picture/pictureoutput.h"
#include "picture/plotfigures.h"
#include "picture/plotpage.h"
#include "picture/plotpicture.h"
#include "picture/plotprinter.h"
#include "startup/qtsettings.h"
#include "tests/ui/controls.h"
#include "tests/ui/dialoganswerer.h"
#include "tests/ui/pointerevents.h"
#include "tests/ui/savingorprinting.h"
#include "tests/ui/windowtesting.h"
#include "toolkit/fonts.h"
#include "toolkit/screenreader.h"
#include "toolkit/units.h"

using namespace tarvelo;
using tarvelo::test::CmToWindow;
using tarvelo::test::DialogAnswerer;
namespace form1 = tarvelo::test::form1;

namespace {

// A picture read back from a file, with where its plotting area lies.
struct Rendered {
  // In what Render returns this is RGB32, or a null image when the file could not be read, so a
  // test checks isNull before it probes any place.
  QImage image;
  // For a PNG this comes from the resolution the file records: 11811 dots per metre give 118.11.
  // SVG and PDF are drawn here at a fixed 100.
  double pixelsPerCm = 0;
  QPointF areaCorner;  // pixels

  // Rounds to the nearest pixel. With the area's corner at 50 and 100 pixels to the centimetre,
  // 2.5 cm becomes pixel 300. Nothing is clipped to the image, and QImage::pixel gives no defined
  // value outside it, so the place and the reach around it must lie within the picture.
  QPoint At(double xCm, double yCm) const {
    return {static_cast<int>(std::lround(areaCorner.x() + xCm * pixelsPerCm)),
            static_cast<int>(std::lround(areaCorner.y() + yCm * pixelsPerCm))};
  }
  // Whether any pixel within reach of the place is dark, or every one is pure white.
  bool DarkNear(double xCm, double yCm, int reach) const {
    // The pixels looked at form a square of 2 * reach + 1 a side, so a reach of 0 looks at one
    // pixel alone.
    const QPoint centre = At(xCm, yCm);
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
      for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
        // Half grey is the limit, so that a line softened by antialiasing still counts as dark
        // where it covers most of a pixel.
        if (qGray(image.pixel(x, y)) < 128) return true;
      }
    }
    return false;
  }
  bool WhiteNear(double xCm, double yCm, int reach) const {
    const QPoint centre = At(xCm, yCm);
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
      for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
        // Much stricter than the opposite of dark: a faint grey edge of 240 is neither dark nor
        // white here. Tests that look for a trace of an erased figure rest on that gap between 128
        // and 250.
        if (qGray(image.pixel(x, y)) < 250) return false;
      }
    }
    return true;
  }
  // The longest run of dark pixels along a row or a column.
  int DarkRun(int line, bool row) const {
    // The line is a y when a row is asked for and an x when a column is. A light pixel sets the
    // run back to 0, so separate dashes are not added up; a line with no dark pixel gives 0.
    int longest = 0;
    int run = 0;
    const int length = row ? image.width() : image.height();
    for (int along = 0; along < length; ++along) {
      const QRgb pixel = row ? image.pixel(along, line) : image.pixel(line, along);
      run = qGray(pixel) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest;
  }
};

// pdftoppm and pdftotext come with poppler-utils ("scripts/install-deps.sh test").
QByteArray RunTool(const QString& tool, const QStringList& arguments) {
  // Gives what the tool wrote to its standard output. A tool that does not start, takes over 30
  // seconds or exits with an error gives empty bytes and a warning in the test's log, so callers
  // have to check for the content they expect.
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}

// A PDF page at 254 dots per inch: 100 pixels to the centimetre.
// A printer as the painter sees it, whose start and page end work or fail as told.
class PrinterEngine : public QPaintEngine {
 public:
  // The drawing calls do nothing, so the two flags alone decide what a painter on this engine
  // reports.
  PrinterEngine(bool starts, bool takesThePage) : starts(starts), takesThePage(takesThePage) {}
  // QPainter::begin fails when its engine's begin does, which is how a printer that cannot start
  // is played.
  bool begin(QPaintDevice*) override { return starts; }
  // QPainter::end passes this result on: false stands for a page that was drawn but not accepted
  // at the end.
  bool end() override { return takesThePage; }
  void updateState(const QPaintEngineState&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return User; }

 private:
  bool starts;
  bool takesThePage;
};

// The least a QPainter needs to take something for a printer: an engine and the measures of a
// sheet. It lets a start or a page end fail at will, without a real printer.
class PrinterDevice : public QPaintDevice {
 public:
  static constexpr int kDotsPerInch = 1200;
  PrinterDevice(bool starts, bool takesThePage) : engine(starts, takesThePage) {}
  ~PrinterDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        // The pixels have to agree with the millimetres and the dots per inch below: 210 / 25.4 *
        // 1200 is 9921 and 297 / 25.4 * 1200 is 14031, both rounded down.
        return 9921;  // A4 at 1200 dots per inch
      case PdmHeight:
        return 14031;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kDotsPerInch;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // The ratio of 1 in the fixed-point form Qt asks for beside the whole number above, so
        // both answers agree.
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  // Mutable because paintEngine() is const in QPaintDevice and yet hands out a pointer through
  // which the painter changes the engine.
  mutable PrinterEngine engine;
};

// Draws the first page alone, as -singlefile asks, to page.png in the work folder and reads that
// back. 254 dots per inch are 100 to the centimetre, so a 110 mm page comes out 1100 pixels wide.
// Without a page.png to read the result is a null image.
QImage PdfPage(const QString& path, const QString& workFolder) {
  const QString stem = workFolder + QStringLiteral("/page");
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), path, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Where a PDF's words stand, by pdftotext's boxes: empty when every one lies within its page,
// else the words that do not.
QString CaptionOnThePage(const QString& path) {
  // With -bbox pdftotext lists the page's size and a box for each word, in the same unit and
  // counted from the page's top left corner, so the boxes compare directly with the width and
  // height.
  const QString boxes = QString::fromUtf8(
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                     "yMax=\"([-0-9.]+)\">([^<]*)<"));
  const QRegularExpressionMatch size = page.match(boxes);
  // Text is returned here and not an empty string, because empty means that all is well: a tool
  // that failed must not pass for a caption that fits.
  if (!size.hasMatch()) return QStringLiteral("no page in: ") + boxes;
  const double width = size.captured(1).toDouble();
  const double height = size.captured(2).toDouble();
  QString outside;
  for (const QRegularExpressionMatch& box : word.globalMatch(boxes)) {
    // Sticking out on one side is enough. The word itself is collected, so that a failing test
    // shows which part of the caption ran off the sheet.
    if (box.captured(1).toDouble() < 0 || box.captured(2).toDouble() < 0 ||
        box.captured(3).toDouble() > width || box.captured(4).toDouble() > height) {
      outside += box.captured(5) + u' ';
    }
  }
  return outside;
}

Rendered Render(const QString& path, const QString& workFolder) {
  Rendered rendered;
  if (path.endsWith(u".png", Qt::CaseInsensitive)) {
    rendered.image = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Dots per metre over 100 are dots per centimetre. The scale is thus the file's own claim, and
    // a wrongly recorded resolution makes the probes miss their lines.
    rendered.pixelsPerCm = QImage(path).dotsPerMeterX() / 100.0;
  } else if (path.endsWith(u".svg", Qt::CaseInsensitive)) {
    QSvgRenderer svg(path);
    // The SVG is stretched over the whole image. As it holds the 10 cm area without a margin, 1000
    // pixels make 100 to the centimetre and the corner stays at 0, 0.
    rendered.image = QImage(1000, 1000, QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels, and an SVG may leave its background unpainted, so the
    // white has to be laid down first.
    rendered.image.fill(Qt::white);
    QPainter painter(&rendered.image);
    svg.render(&painter);
    rendered.pixelsPerCm = 100;
  } else {
    rendered.image = PdfPage(path, workFolder);
    rendered.pixelsPerCm = 100;
    // The page's 5 mm margin.
    rendered.areaCorner = QPointF(50, 50);
  }
  return rendered;
}

// The name into the dialog's name box, then Enter, as the user answers it.
void Type(QFileDialog& dialog, const QString& name) {
  // The box is found by the object name it has inside Qt's own file dialog. A native chooser has
  // no such child, which is why initTestCase turns native dialogs off.
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

// What the file dialog showed when it came up.
struct DialogSeen {
  // Both texts are taken before the dialog is answered, so they are what the program proposed and
  // not what the test typed.
  QString folder;
  QString name;
  // Qt's own dialog, not the desktop's chooser, whatever the tests' own dialogs stand in for.
  bool qtsOwn;
};

// A missing file and an empty one both give empty bytes; a test that must tell them apart has to
// ask QFile::exists.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestPlotPicture : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before all tests, and init and cleanup around each row of each test. A
  // slot whose name ends in _data fills the table for the test named before the ending.
  void initTestCase();
  void init();
  void cleanup();

  void laterFiguresCoverEarlierOnes_data();
  void laterFiguresCoverEarlierOnes();

  void kindOfAName_data();
  void kindOfAName();
  void savedFilesShowThePicture_data();
  void savedFilesShowThePicture();
  void pngAtOneToOneIsTheScreen_data();
  void pngAtOneToOneIsTheScreen();
  void pngRecordsItsResolution_data();
  void pngRecordsItsResolution();
  void svgIsTrueSize();
  void pdfAndPrintAreTrueSizeWithTheTexts_data();
  void pdfAndPrintAreTrueSizeWithTheTexts();
  void longTextsWrapOnThePdfPage();
  void captionIsWholeOnTheSheet_data();
  void captionRunsTheLanguagesWay_data();
  void captionRunsTheLanguagesWay();
  void captionIsWholeOnTheSheet();
  void pdfPageHasItsMarginOnEverySide();
  void failedSyncIsTold_data();
  void failedSyncIsTold();
  void printedPageFailuresAreTold_data();
  void printedPageFailuresAreTold();
  void captionGivesTheScaleAndTheResultsOfThePointsShown_data();
  void captionGivesTheScaleAndTheResultsOfThePointsShown();
  void copyFromACoordinateBox();
  void menuKeysOpenThePictureMenu_data();
  void menuKeysOpenThePictureMenu();
  void failedSaveIsToldAndComesBackAsTyped_data();
  void failedSaveIsToldAndComesBackAsTyped();
  void dialogOpensWhereTheLastFileWent_data();
  void dialogOpensWhereTheLastFileWent();
  void proposedNameTakesTheChosenKind();
  void dialogIsQtsOwnWhileAScreenReaderListens_data();
  void dialogIsQtsOwnWhileAScreenReaderListens();
  void dialogLeavesNoSettingsBehind();
  void cancelledDialogChangesNothing_data();
  void cancelledDialogChangesNothing();
  void replacingAFileIsAsked_data();
  void replacingAFileIsAsked();

 private:
  // Two points, the line through them and the grid; then X1 is left, so that the count is 1
  // and the second marker stays on the screen uncounted; with reset, the line and the first
  // marker are erased as well.
  void DrawScene(bool reset);
  // The keys go to whichever widget has the focus, as a user's would, so the window has to be
  // active; without a focused widget there is nothing to send them to.
  void Key(QKeySequence keys);
  // Ctrl+S, answered with a name and optionally a filter; returns the messages shown.
  QStringList Save(const QString& name, int filter = -1);
  // Ctrl+S; each showing of the file dialog is recorded and answered with the next name, typed
  // (an empty one cancels); message boxes are recorded and answered OK.
  QList<DialogSeen> SaveAnswering(const QStringList& names, QStringList* messages = nullptr);
  // Used both as the expected picture and, taken before and after an action, to show that the
  // action left the window as it was.
  QImage AreaOnScreen() const;
  bool Activate();
  QWidget& Control(const char* name) const;
  void Click(const char* name);

  // The window works on this very object, and the tests read the plot's state from it. It is
  // declared before the window so that it is destroyed after it.
  ProgramState program;
  // Made anew for each row, so no row sees the figures, the last folder or the dialogs of another.
  std::unique_ptr<MainWindow> form;
  // Where the tests write their files, apart from home, so that anything that turns up in home was
  // put there by the dialog or the program.
  std::unique_ptr<QTemporaryDir> folder;
  // The user's home for each test, with no pictures folder unless a test makes one.
  std::unique_ptr<QTemporaryDir> home;
};

void TestPlotPicture::initTestCase() {
  // The tests answer Qt's own dialogs, never the desktop's.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // As the program's start sets it.
  KeepNoQtSettings();
  // Looked for once at the start, as a missing tool would otherwise show up as null pages in many
  // tests. The other tools used here, pdftotext, pdfinfo and pdffonts, belong to the same package.
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
           "pdftoppm (poppler-utils) is needed");
}

void TestPlotPicture::init() {
  folder = std::make_unique<QTemporaryDir>();
  QVERIFY(folder->isValid());
  home = std::make_unique<QTemporaryDir>();
  QVERIFY(home->isValid());
  // Set before the window is made, so that the folders looked up from the environment, such as the
  // one the file dialog opens in, lie in the temporary home and not in that of whoever runs the
  // tests.
  qputenv("HOME", QFile::encodeName(home->path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral(".config"))));
  // Put back to its starting values while no window refers to it: cleanup destroyed the earlier
  // one, and the next is made on the line below.
  program = ProgramState{};
  form = std::make_unique<MainWindow>(program);
  form->show();
  // The key presses of the tests go to the focused widget, and there is one only while a window is
  // active.
  QVERIFY(Activate());
}

// Called again after dialogs and result windows have been up, since these take the activation from
// the main window. False means that the window did not become active within Qt's waiting time.
bool TestPlotPicture::Activate() {
  form->activateWindow();
  return QTest::qWaitForWindowActive(form.get());
}

void TestPlotPicture::cleanup() {
  // The window goes first, while the folders it may still refer to exist. In a test that has
  // already destroyed it this does nothing.
  form.reset();
  // Objects given to deleteLater wait for the event loop, which does not run between tests; sent
  // by hand, their deletion happens before the next window is made.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  folder.reset();
  home.reset();
}

QWidget& TestPlotPicture::Control(const char* name) const {
  QWidget* control = tarvelo::test::Find(*form, name);
  // Stops the whole run on a wrong name, so callers can use the reference without a check of their
  // own. QVERIFY would not do here, as it returns without a value.
  QTEST_ASSERT(control != nullptr);
  return *control;
}

void TestPlotPicture::Click(const char* name) {
  // geometry() counts from the control's parent, so this lands on controls that lie directly in
  // the window.
  tarvelo::test::ClickPointer(*form, QRectF(Control(name).geometry()).center());
}

void TestPlotPicture::DrawScene(bool reset) {
  // Y = -1 X + 0: the line from (0, 10) to (10, 0) through (3.5, 6.5) and (6.5, 3.5).
  tarvelo::test::PressOnSurface(*form, CmToWindow(3.5, 6.5));
  // Seen from the axes' crossing at (5, 5) with Y upwards, the two presses are X1 = -1.5, Y1 =
  // -1.5 and X2 = 1.5, Y2 = 1.5 at the scale 1 : 1. Those are the values to expect in the caption.
  tarvelo::test::PressOnSurface(*form, CmToWindow(6.5, 3.5));
  Click(form1::kDraw);
  qobject_cast<QCheckBox*>(&Control(form1::kShowGrid))->click();
  // The helpers use QTEST_ASSERT, because a failed QVERIFY would only leave the helper and let the
  // test go on with half a scene.
  QTEST_ASSERT(program.Plot.LineStatus == "drawn");
  // Entering a coordinate box and leaving it by Tab is enough to lower the count, though nothing
  // is typed.
  Click(form1::kX1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTEST_ASSERT(program.Plot.PointCount == "1");
  if (reset) {
    // Reset erases the figures of the points still counted. The second marker, no longer counted,
    // stays, which gives the tests a figure that must remain beside others that must vanish.
    Click(form1::kReset);
  }
}

void TestPlotPicture::Key(QKeySequence keys) {
  QTest::keySequence(QApplication::focusWidget(), keys);
}

// For saves expected to succeed: each showing of the file dialog gets the same name again. For one
// that is refused and comes back use SaveAnswering, which can cancel at the next showing.
QStringList TestPlotPicture::Save(const QString& name, int filter) {
  QStringList messages;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      if (filter >= 0) {
        // As the user picks it from the list, so that the dialog hears of it.
        auto* kinds = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // setCurrentIndex does not send activated or textActivated, the signals Qt keeps for a
        // choice made by the user, so both are sent by hand.
        kinds->setCurrentIndex(filter);
        emit kinds->activated(filter);
        emit kinds->textActivated(kinds->itemText(filter));
      }
      Type(*files, name);
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      // button() gives null when the box has no such button, so a question with only Yes and No
      // needs an answerer of its own, as in replacingAFileIsAsked.
      box->button(QMessageBox::Ok)->click();
    }
  });
  // The answerer has to exist before the keys are sent, since the messages are returned as soon as
  // this call comes back.
  Key(QKeySequence::Save);
  return messages;
}

QList<DialogSeen> TestPlotPicture::SaveAnswering(const QStringList& names, QStringList* messages) {
  // Active again, as the window manager makes it after an earlier dialog.
  QTEST_ASSERT(Activate());
  QList<DialogSeen> seen;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The option tells whether the program asked for Qt's dialog itself. What is on the screen
      // would not tell, as the application attribute set in initTestCase makes every file dialog
      // Qt's own.
      seen << DialogSeen{files->directory().absolutePath(), edit->text(),
                         files->testOption(QFileDialog::DontUseNativeDialog)};
      // The first showing takes name 0, the second name 1. value() gives an empty string past the
      // end of the list, so further showings are cancelled instead of going on for ever.
      const QString name = names.value(seen.size() - 1);
      if (name.isEmpty()) {
        files->reject();
      } else {
        Type(*files, name);
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      if (messages != nullptr) *messages << box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  Key(QKeySequence::Save);
  return seen;
}

// The plotting area as the window shows it: the pixel of 10 cm, plus one, at the window's scale.
QImage TestPlotPicture::AreaOnScreen() const {
  // A grab has as many pixels as the screen gives the window, so at a device pixel ratio above 1
  // it is larger than the window's size; the side below is scaled by the same ratio.
  const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int side =
      static_cast<int>(std::lround(units::CmToPixels(10) * window.devicePixelRatio())) + 1;
  // The plotting area starts at the window's top left corner. At a ratio of 1, 10 cm round to 378
  // pixels, and with the closing one the side is 379.
  QImage area = window.copy(0, 0, side, side);
  // Its pixels, as a picture taken out of the window has them.
  area.setDevicePixelRatio(1);
  return area;
}

void TestPlotPicture::laterFiguresCoverEarlierOnes_data() {
  QTest::addColumn<QString>("painted");  // one figure a letter, see below
  QTest::addColumn<QString>("kept");

  // a: segment (0,5)-(10,5) 1 px fore; A: the same in white; w: the same 3 px fore;
  // W: 3 px white; c: circle at (3,3) fore; C: the same in white; d: circle at (3,3.01) fore.
  QTest::newRow("an erase takes its figure out") << "aA"
                                                 << "A";
  QTest::newRow("drawn again: the later copy only") << "aa"
                                                    << "a";
  // Both stay: a white line of 1 pixel takes only the middle out of one that is 3 wide, so
  // dropping the wide figure would lose its edges.
  QTest::newRow("a thin erase over a wide figure cuts it") << "wA"
                                                           << "wA";
  // The last figure is at least as wide as the two before it at the same place, so neither can
  // show any more.
  QTest::newRow("a wide figure covers a thin erase") << "wAw"
                                                     << "w";
  QTest::newRow("a wide erase covers a thin figure") << "aW"
                                                     << "W";
  // The circle c goes and its erase stays in its turn, after a and d. The circle d is kept
  // although its centre is only 0.01 cm lower.
  QTest::newRow("a circle's erase leaves other shapes and places") << "acdC"
                                                                   << "adC";
  QTest::newRow("the same shape elsewhere stays") << "cd"
                                                  << "cd";
}

void TestPlotPicture::laterFiguresCoverEarlierOnes() {
  QFETCH(QString, painted);
  QFETCH(QString, kept);

  // Upper and lower case of a letter give the same shape in white and in the drawing colour, so
  // the table can name each figure and its erase by one letter.
  const auto figure = [](QChar letter) {
    const PenColour colour = letter.isUpper() ? PenColour::White : PenColour::Fore;
    switch (letter.toLower().unicode()) {
      case 'a':
        return SegmentFigure(QPointF(0, 5), QPointF(10, 5), 1, colour);
      case 'w':
        return SegmentFigure(QPointF(0, 5), QPointF(10, 5), 3, colour);
      case 'c':
        return CircleFigure(QPointF(3, 3), 0.0625, 1, colour);
      default:
        return CircleFigure(QPointF(3, 3.01), 0.0625, 1, colour);
    }
  };
  PlotFigures figures;
  for (const QChar letter : painted) {
    figures.Add(figure(letter));
  }
  // Turns the list that was kept back into letters by comparing each figure with all eight
  // possible ones. Place, colour and width are compared separately, as a and w differ in the width
  // alone and a and A in the colour alone. A figure that matched nothing would leave a letter out
  // and fail the comparison.
  QString left;
  for (const PlotFigure& each : figures.Figures()) {
    for (const QChar letter : QStringLiteral("awcdAWCD")) {
      const PlotFigure candidate = figure(letter);
      if (candidate.SamePlace(each) && candidate.colour == each.colour &&
          candidate.widthPixels == each.widthPixels) {
        left += letter;
      }
    }
  }
  QCOMPARE(left, kept);
  figures.Clear();
  QCOMPARE(figures.Figures().size(), std::size_t{0});
}

void TestPlotPicture::kindOfAName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("kind");  // a PictureFormat, -1 for none

  QTest::newRow("png") << "plot.png" << int(PictureFormat::Png);
  QTest::newRow("PNG in capitals") << "plot.PNG" << int(PictureFormat::Png);
  QTest::newRow("Svg in mixed case") << "/tmp/a.b/Plot.Svg" << int(PictureFormat::Svg);
  QTest::newRow("pdf after other dots") << "plot.v2.pdf" << int(PictureFormat::Pdf);
  // Only the last part of the path may give the kind; a dot in a folder's name does not count.
  QTest::newRow("the kind only as a folder's") << "plot.png/plot" << -1;
  QTest::newRow("another kind") << "plot.jpg" << -1;
  QTest::newRow("a kind's letters with no dot") << "plotpng" << -1;
}

void TestPlotPicture::kindOfAName() {
  QFETCH(QString, name);
  QFETCH(int, kind);
  const std::optional<PictureFormat> format = FormatOfName(name);
  // The optional is flattened to -1, which is no PictureFormat, so that a name without a kind can
  // stand in the same column.
  QCOMPARE(format ? int(*format) : -1, kind);
}

void TestPlotPicture::savedFilesShowThePicture_data() {
  QTest::addColumn<bool>("reset");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("filter");  // in the dialog's list, -1 for the first
  QTest::addColumn<QString>("written");

  // The places in the dialog's list, as the tests use them: 0, 1 and 2 are PNG at 300, 150 and 96
  // dpi, 3 is SVG and 4 is PDF.
  QTest::newRow("png at 300 dpi, the default") << false << "plot" << -1 << "plot.png";
  QTest::newRow("png at 150 dpi") << false << "plot.png" << 1 << "plot.png";
  QTest::newRow("svg by its filter") << false << "plot" << 3 << "plot.svg";
  QTest::newRow("pdf by its name") << false << "plot.pdf" << -1 << "plot.pdf";
  // An ending the program knows goes before the chosen filter; the filter decides only for a name
  // without one.
  QTest::newRow("png named under the svg filter") << false << "plot.png" << 3 << "plot.png";
  QTest::newRow("png after reset") << true << "plot.png" << -1 << "plot.png";
  QTest::newRow("svg after reset") << true << "plot.svg" << -1 << "plot.svg";
  QTest::newRow("pdf after reset") << true << "plot.pdf" << -1 << "plot.pdf";
  QTest::newRow("png by a name in capitals") << false << "plot.PNG" << -1 << "plot.PNG";
  QTest::newRow("svg by a name in mixed case") << false << "Plot.Svg" << 3 << "Plot.Svg";
}

void TestPlotPicture::savedFilesShowThePicture() {
  QFETCH(bool, reset);
  QFETCH(QString, typed);
  QFETCH(int, filter);
  QFETCH(QString, written);

  DrawScene(reset);
  // A copy, and not a reference, so that it still holds the old values if saving changes the
  // state.
  const PlotState before = program.Plot;
  QWidget* focused = QApplication::focusWidget();
  const QImage screen = AreaOnScreen();

  QCOMPARE(Save(folder->filePath(typed), filter), QStringList());

  // Read back under the name that must have been written, so a wrong or missing ending gives a
  // null image at the next line.
  const Rendered out = Render(folder->filePath(written), folder->path());
  QVERIFY(!out.image.isNull());
  // A tenth of a millimetre or so around each place: one pixel at 96 dpi, more finely above.
  const int reach = std::max(1, static_cast<int>(out.pixelsPerCm / 50));
  // The axes, a grid line, an empty square.
  QVERIFY(out.DarkNear(2.5, 5, reach));
  // Places are centimetres from the area's top left corner. This one is on the vertical axis and
  // the one before on the horizontal, while (0.5, 1) is on a grid line and (2.5, 2.5) is the
  // middle of a square. All keep clear of the diagonal line, so the result does not depend on
  // reset.
  QVERIFY(out.DarkNear(5, 8.5, reach));
  QVERIFY(out.DarkNear(0.5, 1, reach));
  QVERIFY(out.WhiteNear(2.5, 2.5, reach));
  // The second marker, left over on the screen: its ring, not its middle.
  QVERIFY(out.DarkNear(6.5 + 0.0625, 3.5, reach));
  // The diagonal runs through the marker's centre, so the middle is dark until reset takes the
  // line away. The reach is 0 because the ring, 0.0625 cm from the centre, must not be met.
  QCOMPARE(out.WhiteNear(6.5, 3.5, 0), reset);
  // The line, or after reset no trace of it, not even a grey edge.
  QCOMPARE(out.DarkNear(2.5, 7.5, reach), !reset);
  // The line satisfies x + y = 10 in the area's centimetres, so (2.5, 7.5) and (8.5, 1.5) test one
  // place on each side of the axes' crossing.
  QCOMPARE(out.DarkNear(8.5, 1.5, reach), !reset);
  // A wider square than for the dark check, and still far from the nearest grid line half a
  // centimetre away: at 118 pixels to the centimetre it reaches 6 pixels where the grid is 59 off.
  QCOMPARE(out.WhiteNear(2.5, 7.5, 3 * reach), reset);
  // The first marker: drawn, then erased by reset.
  QCOMPARE(out.WhiteNear(3.5 - 0.0625, 6.5 - 0.0625, 2 * reach), reset);

  QCOMPARE(program.Plot.PointCount, before.PointCount);
  QCOMPARE(program.Plot.LineStatus, before.LineStatus);
  // Active again, as the window manager makes it once the dialog has gone, with the same focus.
  QVERIFY(Activate());
  // Focus matters beyond comfort: a coordinate box that loses it changes the count of points, as
  // DrawScene shows.
  QCOMPARE(QApplication::focusWidget(), focused);
  QCOMPARE(AreaOnScreen(), screen);
}

void TestPlotPicture::pngAtOneToOneIsTheScreen_data() {
  QTest::addColumn<QStringList>("lines");  // X1, Y1, X2, Y2 of each line keyed in and drawn

  QTest::newRow("a scene, reset") << QStringList();
  // Lines that leave through the top and bottom edges far from the area, and one near its right
  // edge: the picture cuts them where the window does, though it holds the area alone.
  QTest::newRow("steep lines cut by the window")
      << QStringList{"0", "0", "0.1", "5", "0", "1", "1", "-6", "4.9", "-5", "5", "0"};
}

void TestPlotPicture::pngAtOneToOneIsTheScreen() {
  QFETCH(QStringList, lines);
  if (lines.isEmpty()) {
    DrawScene(true);
  } else {
    qobject_cast<QCheckBox*>(&Control(form1::kShowGrid))->click();
    // Four strings make a line, so the twelve of the second row give three lines, starting at 0, 4
    // and 8, with gradients of 50, -7 and 50. A group that is not complete would be passed over.
    for (qsizetype line = 0; line + 3 < lines.size(); line += 4) {
      QVERIFY(test::KeyIn(*form, 1, lines[line], lines[line + 1]));
      QVERIFY(test::KeyIn(*form, 2, lines[line + 2], lines[line + 3]));
      QVERIFY(Activate());
      Click(form1::kDraw);
    }
    QVERIFY(Activate());
  }
  // Filter 2 is the PNG at 96 dpi, the resolution at which a picture's pixel is a window's pixel.
  const QStringList told = Save(folder->filePath(QStringLiteral("plot.png")), 2);
  QVERIFY2(told.isEmpty(), qPrintable(told.join(u'|')));
  const QImage saved =
      QImage(folder->filePath(QStringLiteral("plot.png"))).convertToFormat(QImage::Format_RGB32);
  // A fixed number, so this test holds on a screen with a device pixel ratio of 1; at another
  // ratio AreaOnScreen has a different size.
  QCOMPARE(saved.size(), QSize(379, 379));
  QCOMPARE(saved, AreaOnScreen());
}

void TestPlotPicture::pngRecordsItsResolution_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<int>("side");  // the pixel of 10 cm, plus one
  QTest::addColumn<int>("dotsPerMetre");

  // The side is the rounded pixel of 10 cm plus one: 10 / 2.54 * 300 = 1181.1 gives 1182. The
  // resolution is 300 / 0.0254 = 11811.02, rounded to 11811. At 150 dpi 590.55 gives 592 and
  // 5905.5 gives 5906; at 96 dpi 377.95 gives 379 and 3779.5 gives 3780.
  QTest::newRow("300 dpi") << 0 << 1182 << 11811;
  QTest::newRow("150 dpi") << 1 << 592 << 5906;
  QTest::newRow("96 dpi") << 2 << 379 << 3780;
}

void TestPlotPicture::pngRecordsItsResolution() {
  QFETCH(int, filter);
  QFETCH(int, side);
  QFETCH(int, dotsPerMetre);

  // Nothing is drawn first, as size and resolution do not depend on the figures.
  QCOMPARE(Save(folder->filePath(QStringLiteral("plot.png")), filter), QStringList());
  const QImage saved(folder->filePath(QStringLiteral("plot.png")));
  QCOMPARE(saved.size(), QSize(side, side));
  QCOMPARE(saved.dotsPerMeterX(), dotsPerMetre);
  QCOMPARE(saved.dotsPerMeterY(), dotsPerMetre);
}

void TestPlotPicture::svgIsTrueSize() {
  QCOMPARE(Save(folder->filePath(QStringLiteral("plot.svg"))), QStringList());
  const QByteArray svg = FileBytes(folder->filePath(QStringLiteral("plot.svg")));
  // The size in millimetres makes the drawing 10 cm wide wherever it is opened. A failure shows
  // the first 400 bytes, where the svg element stands.
  QVERIFY2(svg.contains("width=\"100mm\" height=\"100mm\""), svg.left(400).constData());
  // 1000 units over 100 mm are 10 to the millimetre, which also makes one unit one pixel when
  // Render draws the file at 1000 by 1000.
  QVERIFY(svg.contains("viewBox=\"0 0 1000 1000\""));
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
  QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 1000, 1000));
}

void TestPlotPicture::pdfAndPrintAreTrueSizeWithTheTexts_data() {
  QTest::addColumn<bool>("print");
  QTest::newRow("saved as pdf") << false;
  QTest::newRow("printed to a pdf file") << true;
}

void TestPlotPicture::pdfAndPrintAreTrueSizeWithTheTexts() {
  QFETCH(bool, print);

  DrawScene(false);
  // Point 2 counted again, where it stands, so that the caption gives both points.
  QVERIFY(test::KeyIn(*form, 2, QStringLiteral("1.5"), QStringLiteral("1.5")));
  // The equation enters the caption only after it has been found; the gradient is deliberately not
  // asked for, and its absence is checked at the end.
  Click(form1::kFindEquation);
  QWidget* equationWindow = test::FindWindow("Form3");
  QVERIFY(equationWindow != nullptr && equationWindow->isVisible());
  QVERIFY(Activate());
  const QString path = folder->filePath(QStringLiteral("plot.pdf"));
  if (print) {
    // The print dialog writes to the file in its own name box, found by its object name, so no
    // real printer is involved.
    DialogAnswerer answerer([&](QWidget& dialog) {
      if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
        printDialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
        printDialog->accept();
      }
    });
    Key(QKeySequence::Print);
    // Exactly one dialog: a message about a failure would appear in this list as a second.
    QCOMPARE(answerer.seen, QStringList{QStringLiteral("QPrintDialog")});
  } else {
    QCOMPARE(Save(path), QStringList());
  }

  const QImage page = PdfPage(path, folder->path());
  QVERIFY(!page.isNull());
  // The plot's corner sits at the page's margin; its axes are 10 cm, 1000 pixels, long.
  const Rendered rendered{page, 100, QPointF()};
  // The plot is looked for and not assumed at a fixed place, since a printed sheet is larger than
  // a saved page. The first row with a dark run of at least 500 pixels, half the plot's width, is
  // the grid's upper edge; caption text has no run that long.
  int top = 0;
  while (top < page.height() && rendered.DarkRun(top, true) < 500) ++top;
  int left = 0;
  while (left < page.width() && rendered.DarkRun(left, false) < 500) ++left;
  // The grid's first segments frame the area, the axes cross 5 cm further on.
  const int axisRow = top + 500;
  const int axisColumn = left + 500;
  // 10 cm at 100 pixels each are 1000 pixels; one more or less is allowed for the rounding at the
  // ends. A page scaled to fit its sheet would fail here.
  QVERIFY2(std::abs(rendered.DarkRun(axisRow, true) - 1000) <= 1,
           qPrintable(QString::number(rendered.DarkRun(axisRow, true))));
  QVERIFY2(std::abs(rendered.DarkRun(axisColumn, false) - 1000) <= 1,
           qPrintable(QString::number(rendered.DarkRun(axisColumn, false))));

  const QString text = QString::fromUtf8(
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
  // The expected equation is read from the result window, so the caption is held to what the user
  // sees there.
  const QString equation = test::Find<QLabel>(*equationWindow, test::form3::kEquation)->text();
  QVERIFY(equation.startsWith(u"Y = "));
  // pdftotext keeps some spaces between words and drops others.
  const QString words = QString(text).remove(u' ');
  for (const QString& shown :
       {QStringLiteral("X1=-1.5"), QStringLiteral("Y1=-1.5"), QStringLiteral("X2=1.5"),
        QStringLiteral("Y2=1.5"), QString(equation).remove(u' ')}) {
    QVERIFY2(words.contains(shown), qPrintable(text));
  }
  // Find Gradient was not pressed in this test, so the caption must not mention a gradient.
  QVERIFY2(!text.contains(u"Gradient"), qPrintable(text));
}

void TestPlotPicture::longTextsWrapOnThePdfPage() {
  // One graph unit to three centimetres: the boxes show long quotients.
  const QRect spin = Control(form1::kScaleCmSpin).geometry();
  for (int click = 0; click < 2; ++click) {
    // A click at three quarters of the control's height moves the scale one step, so two clicks
    // take it from 1 : 1 to 1 : 3.
    tarvelo::test::ClickPointer(*form,
                                QPointF(spin.center().x(), spin.top() + spin.height() * 0.75));
  }
  tarvelo::test::PressOnSurface(*form, CmToWindow(3.4567, 7.891));
  tarvelo::test::PressOnSurface(*form, CmToWindow(6.5, 3.5));
  // The value follows from 3.46 cm: (3.46 - 5) / 3 = -0.5133. The Y1 expected further down follows
  // from 7.89 cm in the same way: (5 - 7.89) / 3 = -0.9633.
  QCOMPARE(qobject_cast<QLineEdit*>(&Control(form1::kX1))->text(),
           QStringLiteral("-0.513333333333333"));
  const QString path = folder->filePath(QStringLiteral("plot.pdf"));
  QCOMPARE(Save(path), QStringList());

  // As wide as the plot and its margins, 110 mm; the caption on more lines, each part whole.
  QVERIFY(std::abs(PdfPage(path, folder->path()).width() - 1100) <= 1);
  const QString text =
      QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
  // The long numbers are looked for as they stand, so one broken over two lines fails. The parts
  // with spaces in them are compared without any, as pdftotext does not keep spaces reliably.
  QVERIFY2(text.contains(u"-0.513333333333333") && text.contains(u"-0.963333333333333") &&
               QString(text).remove(u' ').contains(u"Y2=0.5") &&
               QString(text).remove(u' ').contains(u"Scale1:3"),
           qPrintable(text));
  QVERIFY2(CaptionOnThePage(path).isEmpty(), qPrintable(CaptionOnThePage(path)));
}

void TestPlotPicture::captionIsWholeOnTheSheet_data() {
  QTest::addColumn<int>("sheet");      // a QPageSize::PageSizeId
  QTest::addColumn<QString>("typed");  // X1 as keyed in; all else as the pointer placed it

  // 17 characters and 90 zeros, 107 in all. The zeros do not change the number, so the gradient
  // stays the same while the text grows longer than a line can hold.
  const QString longX1 = QStringLiteral("-1.33333333333333") + QString(90, u'0');
  QTest::newRow("A4, 1 : 3, two far points, both results") << int(QPageSize::A4) << "";
  QTest::newRow("Letter, 1 : 3, two far points, both results") << int(QPageSize::Letter) << "";
  QTest::newRow("A5, an X1 typed longer than a line") << int(QPageSize::A5) << longX1;
}

void TestPlotPicture::captionIsWholeOnTheSheet() {
  QFETCH(int, sheet);
  QFETCH(QString, typed);
  const QPageSize size(static_cast<QPageSize::PageSizeId>(sheet));

  const QRect spin = Control(form1::kScaleCmSpin).geometry();
  for (int click = 0; click < 2; ++click) {
    test::ClickPointer(*form, QPointF(spin.center().x(), spin.top() + spin.height() * 0.75));
  }
  // Far apart: a gradient of 8.28 / 6 = 1.38.
  test::PressOnSurface(*form, CmToWindow(1, 9.5));
  // At 1 : 3 the first press is X1 = (1 - 5) / 3 = -1.3333, Y1 = (5 - 9.5) / 3 = -1.5 and this one
  // X2 = (7 - 5) / 3 = 0.6667, Y2 = (5 - 1.22) / 3 = 1.26. The gradient is 2.76 / 2 = 1.38.
  test::PressOnSurface(*form, CmToWindow(7, 1.22));
  if (!typed.isEmpty()) {
    // Keyed in before the results are asked for, since keying in a point takes results already
    // found out of the caption.
    QVERIFY(test::KeyIn(*form, 1, typed, QStringLiteral("-1.5")));
    QVERIFY(test::KeyIn(*form, 2, QStringLiteral("0.666666666666667"), QStringLiteral("1.26")));
  }
  Click(form1::kFindEquation);
  Click(form1::kFindGradient);
  const QString gradient =
      test::Find<QLabel>(*test::FindWindow("Form4"), test::form4::kGradient)->text();
  const QString equation =
      test::Find<QLabel>(*test::FindWindow("Form3"), test::form3::kEquation)->text();
  QCOMPARE(gradient, QStringLiteral("The Gradient is 1.38"));
  QVERIFY(Activate());

  const QString path = folder->filePath(QStringLiteral("sheet.pdf"));
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
      // The sheet is set on the dialog's own printer before it is accepted, so the program prints
      // on what the user would have chosen.
      printDialog->printer()->setPageSize(size);
      printDialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
      printDialog->accept();
    }
  });
  Key(QKeySequence::Print);
  QCOMPARE(answerer.seen, QStringList{QStringLiteral("QPrintDialog")});

  const QString pages = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {path}));
  const QSizeF points = size.size(QPageSize::Point);
  // Confirms that the chosen sheet was used, as the check of the caption would prove little on a
  // larger one. For A4 the text looked for is "595 x 842 pts".
  QVERIFY2(pages.contains(QStringLiteral("%1 x %2 pts").arg(points.width()).arg(points.height())),
           qPrintable(pages));
  QVERIFY2(CaptionOnThePage(path).isEmpty(), qPrintable(CaptionOnThePage(path)));
  // Line breaks are taken out as well as spaces, because an X1 of 107 characters has to be split
  // over lines and must still come out complete and in order.
  const QString words =
      QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
          .remove(u' ')
          .remove(u'\n');
  const QString x1 = typed.isEmpty() ? QStringLiteral("-1.33333333333333") : typed;
  for (const QString& part : {QStringLiteral("X1=") + x1, QStringLiteral("Y1=-1.5"),
                              QStringLiteral("X2=0.666666666666667"), QStringLiteral("Y2=1.26"),
                              QStringLiteral("Scale1:3"), QString(equation).remove(u' '),
                              QString(gradient).remove(u' ')}) {
    QVERIFY2(words.contains(part), qPrintable(part + u'\n' + words));
  }
  // In the font the program's windows show.
  const QString fonts = QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {path}));
  // A PDF font name has no spaces, so they are taken out of the family's name before it is looked
  // for.
  QVERIFY2(fonts.contains(DefaultFont().family().remove(u' ')), qPrintable(fonts));
}

void TestPlotPicture::captionRunsTheLanguagesWay_data() {
  QTest::addColumn<bool>("rightToLeft");
  QTest::newRow("left to right: the first part at the left") << false;
  QTest::newRow("right to left: the first part at the right, a sentence's number on its left")
      << true;
}

void TestPlotPicture::captionRunsTheLanguagesWay() {
  QFETCH(bool, rightToLeft);

  // The scale and the gradient as the Arabic translation words them.
  const PlotPicture picture{
      {},
      QColor(Qt::black),
      form->size(),
      {QStringLiteral("X1 = -1.5"), QStringLiteral("Y1 = 2"), QStringLiteral("مقياس الرسم 1 : 3"),
       QStringLiteral("Y = 2.5 X + 1"), QStringLiteral("الميل هو 2.5")},
      rightToLeft ? Qt::RightToLeft : Qt::LeftToRight};
  const QString path = folder->filePath(QStringLiteral("page.pdf"));
  {
    // The block ends the writer's life before pdftotext opens the file, so that the PDF is
    // complete by then.
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // PrintPage returns the reason for a failure as text, and an empty string when the page was
    // printed.
    QCOMPARE(PrintPage(writer, 600, picture), QString());
  }
  const QString boxes = QString::fromUtf8(
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  // Only the horizontal ends and the word are captured; the heights are matched but not needed for
  // the order along a line.
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"[-0-9.]+\" xMax=\"([-0-9.]+)\" "
                     "yMax=\"[-0-9.]+\">([^<]*)<"));
  // Where the first part's name, the second's, the gradient's number and the Arabic words stand.
  QRectF x1, y1, number;
  // Starts beyond any page, so that the first Arabic word lowers it; if it is still there
  // afterwards, no such word was found.
  double arabicLeft = 1e9;
  for (const QRegularExpressionMatch& box : word.globalMatch(boxes)) {
    // The height of 1 is made up, but it keeps a box that was found from being null, which is how
    // the check below tells it from one never set.
    const QRectF at(QPointF(box.captured(1).toDouble(), 0), QPointF(box.captured(2).toDouble(), 1));
    const QString text = box.captured(3);
    if (text == u"X1") x1 = at;
    if (text == u"Y1") y1 = at;
    // The last "2.5" is the gradient's.
    if (text == u"2.5") number = at;
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return c.script() == QChar::Script_Arabic; })) {
      // The leftmost edge over the Arabic words of both sentences, the scale's and the gradient's.
      arabicLeft = std::min(arabicLeft, at.left());
    }
  }
  QVERIFY2(!x1.isNull() && !y1.isNull() && !number.isNull() && arabicLeft < 1e9, qPrintable(boxes));
  if (rightToLeft) {
    QVERIFY2(x1.left() > y1.right(), qPrintable(boxes));
    // In a sentence read from the right the number comes last, so it has to stand to the left of
    // all the Arabic words.
    QVERIFY2(number.right() < arabicLeft, qPrintable(boxes));
  } else {
    QVERIFY2(x1.right() < y1.left(), qPrintable(boxes));
  }
}

void TestPlotPicture::pdfPageHasItsMarginOnEverySide() {
  // The grid frames the plotting area; after Reset the caption is shorter than the plot.
  DrawScene(true);
  const QString path = folder->filePath(QStringLiteral("plot.pdf"));
  QCOMPARE(Save(path), QStringList());
  const QImage page = PdfPage(path, folder->path());
  QVERIFY(!page.isNull());
  // At 100 pixels to the centimetre: 5 mm are 50 pixels, the plot 1000 and its frame 1001.
  const auto darkRow = [&](int y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 128) return true;
    }
    return false;
  };
  const auto darkColumn = [&](int x) {
    for (int y = 0; y < page.height(); ++y) {
      if (qGray(page.pixel(x, y)) < 128) return true;
    }
    return false;
  };
  // Each of the four searches walks inwards from one edge to the first line with ink. The bounds
  // end them on a blank page, where the comparisons that follow then fail.
  int top = 0;
  while (top < page.height() && !darkRow(top)) ++top;
  int bottom = page.height() - 1;
  while (bottom > top && !darkRow(bottom)) --bottom;
  int left = 0;
  while (left < page.width() && !darkColumn(left)) ++left;
  int right = page.width() - 1;
  while (right > left && !darkColumn(right)) --right;
  QVERIFY2(std::abs(left - 50) <= 1, qPrintable(QString::number(left)));
  QVERIFY2(std::abs(top - 50) <= 1, qPrintable(QString::number(top)));
  // On a page 1100 pixels wide the frame runs from 50 to 1050, so 1100 - 1 - 1050 = 49 pixels are
  // left on the right, one less than on the left and within what is allowed.
  QVERIFY2(std::abs(page.width() - 1 - right - 50) <= 1, qPrintable(QString::number(right)));
  // Below the caption's lowest ink: the margin, and at most the line's descent beside it.
  const int below = page.height() - 1 - bottom;
  QVERIFY2(below >= 49 && below <= 50 + 15, qPrintable(QString::number(below)));
}

void TestPlotPicture::failedSyncIsTold_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("print");   // else saved
  QTest::addColumn<QString>("old");  // an old file of that name: "none", "one link", "two links"

  QTest::newRow("png as a new file") << "plot.png" << false << "none";
  QTest::newRow("svg over an old file") << "plot.svg" << false << "one link";
  QTest::newRow("png over a file of two links, written in place")
      << "plot.png" << false << "two links";
  QTest::newRow("printed over an old file") << "plot.pdf" << true << "one link";
  QTest::newRow("printed as a new file") << "plot.pdf" << true << "none";
}

void TestPlotPicture::failedSyncIsTold() {
  // The test needs an environment in which syncing a file fails, which it cannot bring about
  // itself; the run that provides it sets this variable.
  if (!qEnvironmentVariableIsSet("TARVELO_TEST_SYNC_FAILS")) {
    QSKIP("runs where every fsync fails: test_plotpicture_failed_sync");
  }
  QFETCH(QString, name);
  QFETCH(bool, print);
  QFETCH(QString, old);

  DrawScene(false);
  const QString path = folder->filePath(name);
  const QByteArray oldBytes("the old picture");
  QStringList names;
  if (old != u"none") {
    // The file is closed at the end of this block, so its bytes are on their way out before the
    // link is made and the program replaces it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(oldBytes), oldBytes.size());
    names << name;
  }
  if (old == u"two links") {
    // A second hard link to the same file: replacing the name by a new file would part the two, so
    // such a file is written in place instead.
    QVERIFY(::link(QFile::encodeName(path).constData(),
                   QFile::encodeName(folder->filePath(QStringLiteral("other"))).constData()) == 0);
    names << QStringLiteral("other");
  }

  QVERIFY(Activate());
  const QStringList messages = test::SaveOrPrint(path, print).messages;
  QVERIFY2(!messages.isEmpty(), "no message");
  const QString told = print ? QStringLiteral("Tarvelo could not print the picture to %1: %2.")
                             : QStringLiteral("Tarvelo could not save the picture as %1: %2.");
  // Both arguments go into one arg() call, so that a percent sign and digit in the path is not
  // taken for a place to fill.
  QCOMPARE(messages.constLast(), told.arg(path, QString::fromLocal8Bit(std::strerror(EIO))));
  // Replaced at once, the old file stays as it was and nothing of the new is left beside it.
  names.sort();
  // Hidden files are listed too, as a temporary file left beside the target might be one. Where
  // there was no old file, the folder has to be empty again.
  QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
  // The old bytes are checked only for the file of one link. One written in place has been
  // overwritten by the time the sync fails, so for two links only the names are compared.
  if (old == u"one link") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), oldBytes);
  }
}

void TestPlotPicture::printedPageFailuresAreTold_data() {
  QTest::addColumn<bool>("starts");
  QTest::addColumn<bool>("takesThePage");
  QTest::addColumn<QString>("told");

  QTest::newRow("the page taken") << true << true << "";
  QTest::newRow("a printer that does not start")
      << false << true << "the printer could not be started";
  QTest::newRow("a page end that fails") << true << false << "the printer did not take the page";
}

void TestPlotPicture::printedPageFailuresAreTold() {
  QFETCH(bool, starts);
  QFETCH(bool, takesThePage);
  QFETCH(QString, told);

  PrinterDevice printer(starts, takesThePage);
  // One short caption and no figures are enough, since the engine throws all drawing away and only
  // the start and the end matter.
  const PlotPicture picture{{}, QColor(Qt::black), form->size(), {QStringLiteral("X1 = 1")}};
  QCOMPARE(PrintPage(printer, PrinterDevice::kDotsPerInch, picture), told);
}

void TestPlotPicture::captionGivesTheScaleAndTheResultsOfThePointsShown_data() {
  QTest::addColumn<QString>("after");  // what the user does once both results are shown
  QTest::addColumn<QString>("scale");
  QTest::addColumn<bool>("equation");
  QTest::addColumn<bool>("gradient");

  // The rows together give the rule: a result is in the caption while the points are still those
  // it was found for and its window is open. A new scale alone takes nothing away.
  QTest::newRow("nothing") << ""
                           << "Scale 1 : 1" << true << true;
  QTest::newRow("the scale changed, the points not") << "scale"
                                                     << "Scale 3 : 1" << true << true;
  QTest::newRow("reset") << "reset"
                         << "Scale 1 : 1" << false << false;
  QTest::newRow("a point keyed in again") << "key in"
                                          << "Scale 1 : 1" << false << false;
  QTest::newRow("a coordinate box left") << "box left"
                                         << "Scale 1 : 1" << false << false;
  QTest::newRow("gradient window hidden by a failed Find Gradient")
      << "gradient fails"
      << "Scale 1 : 1" << true << false;
  QTest::newRow("gradient window closed") << "gradient closed"
                                          << "Scale 1 : 1" << true << false;
}

void TestPlotPicture::captionGivesTheScaleAndTheResultsOfThePointsShown() {
  QFETCH(QString, after);
  QFETCH(QString, scale);
  QFETCH(bool, equation);
  QFETCH(bool, gradient);

  QVERIFY(test::KeyIn(*form, 1, QStringLiteral("0"), QStringLiteral("0")));
  // From (0, 0) to (1, 40) the gradient is 40, which can be shown at the starting accuracy but not
  // at three decimals, as one of the rows needs.
  QVERIFY(test::KeyIn(*form, 2, QStringLiteral("1"), QStringLiteral("40")));
  Click(form1::kFindGradient);
  Click(form1::kFindEquation);
  QStringList messages;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  if (after == u"scale") {
    const QRect spin = Control(form1::kScaleUnitsSpin).geometry();
    for (int click = 0; click < 2; ++click) {
      // Two steps of the units take the scale from 1 : 1 to 3 : 1.
      test::ClickPointer(*form, QPointF(spin.center().x(), spin.top() + spin.height() * 0.75));
    }
  } else if (after == u"reset") {
    Click(form1::kReset);
  } else if (after == u"key in") {
    QVERIFY(test::KeyIn(*form, 1, QStringLiteral("0"), QStringLiteral("1")));
  } else if (after == u"box left") {
    Click(form1::kX1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } else if (after == u"gradient fails") {
    // At three decimals a gradient of 40 is beyond the range: the window is hidden, its text kept.
    QVERIFY(test::ChooseAccuracy(*form, 3));
    Click(form1::kFindGradient);
    // Waits for the message, as the click may come back before the box has been up and answered.
    // Only then is it certain that the window's hiding has been dealt with.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    QVERIFY(!test::FindWindow("Form4")->isVisible());
  } else if (after == u"gradient closed") {
    QVERIFY(test::FindWindow("Form4")->close());
  }
  // The result windows keep their texts whatever the caption gives.
  QCOMPARE(test::Find<QLabel>(*test::FindWindow("Form3"), test::form3::kEquation)->text(),
           QStringLiteral("Y = 40 X "));

  QVERIFY(Activate());
  const QString path = folder->filePath(QStringLiteral("plot.pdf"));
  QCOMPARE(Save(path), QStringList());
  const QString words =
      QString::fromUtf8(RunTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-layout"), path, QStringLiteral("-")}))
          .remove(u' ');
  QVERIFY2(words.contains(QString(scale).remove(u' ')), qPrintable(words));
  // Compared with the expected flag in both directions, so a result that should be gone fails as
  // surely as one that is missing.
  QCOMPARE(words.contains(u"Y=40X"), equation);
  QCOMPARE(words.contains(u"TheGradientis40"), gradient);
}

void TestPlotPicture::copyFromACoordinateBox() {
  DrawScene(true);
  Click(form1::kY1);
  auto& box = *qobject_cast<QLineEdit*>(&Control(form1::kY1));
  // Taken after the click into the box, so that nothing this click does to the state is blamed on
  // copying.
  const PlotState before = program.Plot;
  // Ctrl+C copies the box's text, Ctrl+Shift+C the picture.
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), box.text());
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(copied, AreaOnScreen());
  // At the resolution it records, the picture measures its 10 cm, at any scale of the screen.
  QCOMPARE(copied.dotsPerMeterY(), copied.dotsPerMeterX());
  // The copy spans 10 cm, a tenth of a metre, so ten times its width in pixels is its dots per
  // metre: 379 pixels give 3790. This differs a little from the 3780 a PNG file records at 96 dpi.
  QCOMPARE(copied.width() * 10, copied.dotsPerMeterX());
  QCOMPARE(QApplication::focusWidget(), &box);
  QCOMPARE(program.Plot.PointCount, before.PointCount);
}

void TestPlotPicture::menuKeysOpenThePictureMenu_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<QString>("focus");  // the control that has the focus
  // Also the number of presses of the down arrow, as the menu opens with its first entry active.
  QTest::addColumn<int>("entry");      // chosen with the down arrow and Enter

  const QKeySequence menu(Qt::Key_Menu);
  const QKeySequence shiftF10(Qt::SHIFT | Qt::Key_F10);
  QTest::newRow("Menu key, Copy Picture") << menu << form1::kShowGrid << 0;
  QTest::newRow("Menu key in a coordinate box, Save Picture") << menu << form1::kX1 << 1;
  QTest::newRow("Menu key on a button, Print") << menu << form1::kDraw << 2;
  QTest::newRow("Shift+F10 in a coordinate box, Copy Picture") << shiftF10 << form1::kY2 << 0;
  QTest::newRow("Shift+F10, Save Picture") << shiftF10 << form1::kShowGrid << 1;
  QTest::newRow("Shift+F10, Print") << shiftF10 << form1::kShowGrid << 2;
}

void TestPlotPicture::menuKeysOpenThePictureMenu() {
  QFETCH(QKeySequence, keys);
  QFETCH(QString, focus);
  QFETCH(int, entry);

  DrawScene(true);
  Control(qPrintable(focus)).setFocus();
  // Taken after the focus has moved, because leaving a coordinate box may change the count.
  const PlotState before = program.Plot;
  const QImage screen = AreaOnScreen();
  // Emptied first, so that a picture found there at the end was put there by this menu.
  QGuiApplication::clipboard()->clear();
  if (keys == QKeySequence(Qt::Key_Menu)) {
    // With the Menu key the window system also asks for the focused control's context menu,
    // which a coordinate box would answer with its editing menu.
    const QPoint at = Control(qPrintable(focus)).geometry().center();
    // Sent to the window's handle, the way such a request arrives from the window system. It must
    // open nothing by itself; the key that follows opens the picture menu.
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, at, form->mapToGlobal(at));
    QApplication::sendEvent(form->windowHandle(), &asked);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }
  Key(keys);

  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->objectName(), QStringLiteral("PictureMenu"));
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    // Text and shortcut are joined by a tab, so one comparison covers the wording, the shortcuts
    // and the order of the entries.
    entries << action->text() + u'\t' + action->shortcut().toString(QKeySequence::NativeText);
    QVERIFY(action->isShortcutVisibleInContextMenu());
  }
  QCOMPARE(entries, QStringList({QStringLiteral("Copy Picture\tCtrl+Shift+C"),
                                 QStringLiteral("Save Picture...\tCtrl+S"),
                                 QStringLiteral("Print...\tCtrl+P")}));
  // Over the plotting area, none of the boxes beside it covered.
  QVERIFY(QRect(form->mapToGlobal(QPoint(0, 0)), AreaOnScreen().size()).contains(menu->geometry()));
  // With the first entry active at once, Enter alone copies the picture and each down arrow moves
  // on by one.
  QCOMPARE(menu->activeAction(), menu->actions().constFirst());

  const QString path = folder->filePath(QStringLiteral("plot.png"));
  QStringList answered;
  DialogAnswerer answerer([&](QWidget& dialog) {
    // Dialogs are noted by class, so the switch below can tell that the entry opened the right one
    // and no other.
    answered << QString::fromLatin1(dialog.metaObject()->className());
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      Type(*files, path);
    } else if (auto* asked = qobject_cast<QDialog*>(&dialog)) {
      asked->reject();
    }
  });
  for (int down = 0; down < entry; ++down) QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);

  switch (entry) {
    case 0:
      QCOMPARE(answered, QStringList());
      QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), screen);
      break;
    case 1:
      QCOMPARE(answered, QStringList{QStringLiteral("QFileDialog")});
      // No filter is chosen, so the file is a PNG at 300 dpi, 1182 pixels a side.
      QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32).size(), QSize(1182, 1182));
      break;
    default:
      QCOMPARE(answered, QStringList{QStringLiteral("QPrintDialog")});
      break;
  }
  QCOMPARE(program.Plot.PointCount, before.PointCount);
  QCOMPARE(program.Plot.X1, before.X1);
  QCOMPARE(AreaOnScreen(), screen);
}

void TestPlotPicture::failedSaveIsToldAndComesBackAsTyped_data() {
  QTest::addColumn<QString>("typed");  // in the dialog's folder unless it starts with a slash
  QTest::addColumn<QString>("reason");

  QTest::newRow("no such folder") << "missing/plot.png"
                                  << "No such file or directory";
  QTest::newRow("no such folder, a full path") << "/nonexistent-folder/plot.png"
                                               << "No such file or directory";
  QTest::newRow("a name of no kind") << "plot.jpg"
                                     << "the name must end in .png, .svg or .pdf";
}

void TestPlotPicture::failedSaveIsToldAndComesBackAsTyped() {
  QFETCH(QString, typed);
  QFETCH(QString, reason);

  DrawScene(false);
  const QImage screen = AreaOnScreen();
  const PlotState before = program.Plot;
  // Home is where the dialog opens here, as init makes no pictures folder, so a relative name is
  // taken from there.
  const QString path = typed.startsWith(u'/') ? typed : QDir(home->path()).filePath(typed);

  // Typed, told why, back with the name as typed; then cancelled.
  QStringList messages;
  // The first showing is answered with the bad name and the second is cancelled by the empty one,
  // so two showings and one message are a complete round.
  const QList<DialogSeen> seen = SaveAnswering({typed, QString()}, &messages);

  QCOMPARE(seen.size(), 2);
  QCOMPARE(messages.size(), 1);
  QVERIFY2(messages[0].contains(path) && messages[0].contains(reason), qPrintable(messages[0]));
  // A full path may come back split between the dialog's folder and its name box, so the two are
  // joined before comparing. A relative one has to come back whole in the name box, with the
  // folder unchanged.
  if (typed.startsWith(u'/')) {
    QCOMPARE(QDir(seen[1].folder).filePath(seen[1].name), path);
  } else {
    QCOMPARE(seen[1].folder, seen[0].folder);
    QCOMPARE(seen[1].name, typed);
  }
  QVERIFY(!QFile::exists(path));
  QCOMPARE(program.Plot.PointCount, before.PointCount);
  QCOMPARE(AreaOnScreen(), screen);
}

void TestPlotPicture::dialogOpensWhereTheLastFileWent_data() {
  QTest::addColumn<bool>("picturesFolder");  // whether the user has one
  QTest::newRow("home and its pictures folder") << true;
  QTest::newRow("home without a pictures folder") << false;
}

void TestPlotPicture::dialogIsQtsOwnWhileAScreenReaderListens_data() {
  QTest::addColumn<bool>("listensFirst");
  QTest::addColumn<bool>("listensThen");
  QTest::newRow("no screen reader: the desktop's chooser may stand in") << false << false;
  QTest::newRow("a screen reader listens: Qt's own") << true << true;
  QTest::newRow("a screen reader started since the last opening") << false << true;
  QTest::newRow("the screen reader stopped since the last opening") << true << false;
}

void TestPlotPicture::dialogIsQtsOwnWhileAScreenReaderListens() {
  QFETCH(bool, listensFirst);
  QFETCH(bool, listensThen);

  const QString elsewhere = folder->filePath(QStringLiteral("elsewhere"));
  QVERIFY(QDir().mkpath(elsewhere));
  // The screen reader listens for as long as this object exists, so emplace and reset start and
  // stop it.
  std::optional<ScreenReaderTap> screenReader;
  if (listensFirst) screenReader.emplace();
  QList<DialogSeen> seen = SaveAnswering({elsewhere + QStringLiteral("/plot.png")});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].qtsOwn, listensFirst);

  // Stopped in every row before it may start again, so the row with a reader both times also goes
  // through a stop and a start.
  screenReader.reset();
  if (listensThen) screenReader.emplace();
  // The dialog made anew for the other kind still opens where the last file went.
  seen = SaveAnswering({QString()});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].qtsOwn, listensThen);
  QCOMPARE(seen[0].folder, elsewhere);
  // The first save left a plot.png there, so the next free name is proposed.
  QCOMPARE(seen[0].name, QStringLiteral("plot-2.png"));
}

void TestPlotPicture::dialogOpensWhereTheLastFileWent() {
  QFETCH(bool, picturesFolder);

  const QString pictures = home->filePath(QStringLiteral("Pictures"));
  if (picturesFolder) QVERIFY(QDir().mkpath(pictures));
  const QString first = picturesFolder ? pictures : home->path();
  // Another folder, reached by typing its full path.
  const QString elsewhere = folder->filePath(QStringLiteral("elsewhere"));
  QVERIFY(QDir().mkpath(elsewhere));
  // An empty file is enough to take the name plot.png, so the first proposal in this folder has to
  // be plot-2.png.
  QVERIFY(QFile(first + QStringLiteral("/plot.png")).open(QIODevice::WriteOnly));

  QList<DialogSeen> seen = SaveAnswering({elsewhere + QStringLiteral("/plot.png")});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].folder, first);
  QCOMPARE(seen[0].name, QStringLiteral("plot-2.png"));
  QVERIFY(!QImage(elsewhere + QStringLiteral("/plot.png")).isNull());

  // In that folder, with a name free there.
  seen = SaveAnswering({QStringLiteral("plot-2.png")});
  QCOMPARE(seen.size(), 1);
  // The proposal is again plot-2.png, but for a new reason: the save just made put a plot.png into
  // this folder.
  QCOMPARE(seen[0].folder, elsewhere);
  QCOMPARE(seen[0].name, QStringLiteral("plot-2.png"));
  QVERIFY(QFile::exists(elsewhere + QStringLiteral("/plot-2.png")));

  // Cancelled, after going to another folder: the next opens where the last file went. The
  // answerer goes before the next, which would otherwise race it for the same dialog.
  {
    DialogAnswerer wander([&](QWidget& dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        // Going to another folder and then cancelling must not count as a place where a file went.
        files->setDirectory(home->path());
        files->reject();
      }
    });
    QVERIFY(Activate());
    Key(QKeySequence::Save);
    QCOMPARE(wander.seen, QStringList{QStringLiteral("QFileDialog")});
  }
  seen = SaveAnswering({QString()});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].folder, elsewhere);
  // Both plot.png and plot-2.png exist there by now, so the number goes on to 3.
  QCOMPARE(seen[0].name, QStringLiteral("plot-3.png"));
  QCOMPARE(QDir(elsewhere).entryList(QDir::Files),
           QStringList({QStringLiteral("plot-2.png"), QStringLiteral("plot.png")}));
}

void TestPlotPicture::proposedNameTakesTheChosenKind() {
  // Takes the name plot.svg in the folder the dialog opens in, so that the number depends on the
  // kind: plot.png and plot.pdf are still free.
  QVERIFY(QFile(home->filePath(QStringLiteral("plot.svg"))).open(QIODevice::WriteOnly));
  QStringList names;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* kinds = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      names << edit->text();
      // Picks SVG and then PDF. The proposal is worked out anew each time: plot.png becomes
      // plot-2.svg, as plot.svg is taken, and then plot.pdf without the number.
      for (const int kind : {3, 4}) {
        kinds->setCurrentIndex(kind);
        emit kinds->activated(kind);
        emit kinds->textActivated(kinds->itemText(kind));
        names << edit->text();
      }
      // A name of the user's own stays when the kind changes.
      edit->setText(QStringLiteral("mine"));
      kinds->setCurrentIndex(0);
      emit kinds->activated(0);
      emit kinds->textActivated(kinds->itemText(0));
      names << edit->text();
      // The name has no ending and the first filter is chosen, so the file must be written as
      // mine.png.
      QTest::keyClick(edit, Qt::Key_Return);
    }
  });
  Key(QKeySequence::Save);
  QCOMPARE(names, QStringList({QStringLiteral("plot.png"), QStringLiteral("plot-2.svg"),
                               QStringLiteral("plot.pdf"), QStringLiteral("mine")}));
  QVERIFY(!QImage(home->filePath(QStringLiteral("mine.png"))).isNull());
}

void TestPlotPicture::dialogLeavesNoSettingsBehind() {
  const QString path = folder->filePath(QStringLiteral("plot.png"));
  QCOMPARE(Save(path), QStringList());
  QVERIFY(QFile::exists(path));
  // The dialog goes with the window; Qt's would write its history then.
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Home began empty and the picture went to the other folder, so whatever is found here, hidden
  // or in a subfolder, was left by the dialog or the program.
  QDirIterator left(home->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
  QStringList files;
  while (left.hasNext()) files << left.next();
  QCOMPARE(files, QStringList());
}

void TestPlotPicture::cancelledDialogChangesNothing_data() {
  QTest::addColumn<bool>("print");
  QTest::newRow("save") << false;
  QTest::newRow("print") << true;
}

void TestPlotPicture::cancelledDialogChangesNothing() {
  QFETCH(bool, print);

  DrawScene(false);
  // Focus in a coordinate box: leaving it would change the count.
  Click(form1::kX2);
  // Taken with the focus already in the box, so that the values compare what the dialog did and
  // not what the click did.
  const PlotState before = program.Plot;
  const QImage screen = AreaOnScreen();
  DialogAnswerer answerer([](QWidget& dialog) {
    if (auto* asked = qobject_cast<QDialog*>(&dialog)) asked->reject();
  });
  Key(print ? QKeySequence::Print : QKeySequence::Save);

  // One dialog alone: cancelling is no failure, so no message may follow it.
  QCOMPARE(answerer.seen.size(), 1);
  QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
  QVERIFY(Activate());
  QCOMPARE(QApplication::focusWidget(), &Control(form1::kX2));
  QCOMPARE(program.Plot.PointCount, before.PointCount);
  // The place of the second point is compared as well as the count, since leaving the box could
  // touch either.
  QCOMPARE(program.Plot.P2AreaX, before.P2AreaX);
  QCOMPARE(AreaOnScreen(), screen);
}

void TestPlotPicture::replacingAFileIsAsked_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("replaced") << true;
  QTest::newRow("kept") << false;
}

void TestPlotPicture::replacingAFileIsAsked() {
  QFETCH(bool, replace);

  const QString path = folder->filePath(QStringLiteral("plot.png"));
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  int fileDialogs = 0;
  QStringList questions;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      // Back after the question was answered no: given up.
      if (++fileDialogs > 1) {
        files->reject();
        return;
      }
      Type(*files, path);
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      questions << box->text();
      // Yes lets the save go on; No brings the file dialog up again, which the branch above then
      // rejects.
      box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    }
  });
  Key(QKeySequence::Save);

  QCOMPARE(questions.size(), 1);
  QVERIFY2(questions[0].contains(u"plot.png"), qPrintable(questions[0]));
  // With Yes one showing is enough; with No there are two, the second being the return after the
  // question.
  QCOMPARE(fileDialogs, replace ? 1 : 2);
  QCOMPARE(FileBytes(path) == "old", !replace);
  // The three bytes of the old file are no picture, so the image can be read only if the file was
  // really replaced by a new one.
  QCOMPARE(QImage(path).isNull(), !replace);
}

// Makes a QApplication and runs the slots of the class. As the class is declared in a .cpp, the
// code moc generates for its Q_OBJECT has to be included here, after the declaration.
QTEST_MAIN(TestPlotPicture)
#include "test_plotpicture.moc"
