// The printing module, loaded late: neither it nor Qt Svg and Qt PrintSupport is in the process
// until the first SVG or print, and a module that does not load is told, not crashed on. Built
// beside the program, so that the module is found as the program finds it.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow/mainwindow.h"
#include "mainwindow/picturecommands.h"
#include "tests/ui/dialoganswerer.h"

using namespace tarvelo;
using tarvelo::test::DialogAnswerer;

namespace {

// The file of each library mapped into this process.
QStringList MappedFiles() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  QStringList files;
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0) files << QString::fromLocal8Bit(line.mid(slash));
  }
  files.removeDuplicates();
  return files;
}

bool Mapped(const QString& nameStart) {
  for (const QString& file : MappedFiles()) {
    if (QFileInfo(file).fileName().startsWith(nameStart)) return true;
  }
  return false;
}

// Answers the file dialog with the name and every message box with OK; returns the messages.
QStringList AnswerWith(const QString& name, const std::function<void()>& command) {
  QStringList messages;
  DialogAnswerer answerer([&](QWidget& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      edit->setText(name);
      QTest::keyClick(edit, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      box->button(QMessageBox::Ok)->click();
    } else if (auto* other = qobject_cast<QDialog*>(&dialog)) {
      other->reject();
    }
  });
  command();
  return messages;
}

}  // namespace

class TestPrintingModule : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void loadedOnFirstUse();
  void moduleThatDoesNotLoadIsTold_data();
  void moduleThatDoesNotLoadIsTold();
};

void TestPrintingModule::initTestCase() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestPrintingModule::loadedOnFirstUse() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  MainWindow form;
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // The keys to the window, active again as the window manager makes it after a dialog.
  const auto key = [&form](QKeySequence keys) {
    return [&form, keys] {
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QTest::keySequence(QApplication::focusWidget(), keys);
    };
  };

  QVERIFY(Mapped(QStringLiteral("libQt6Widgets")));
  for (const char* late : {"libtarvelo_printing", "libQt6PrintSupport", "libQt6Svg"}) {
    QVERIFY2(!Mapped(QLatin1String(late)), late);
  }
  // A PDF is Qt Gui's own writer, and the clipboard a picture of pixels: neither loads it.
  const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
  QCOMPARE(AnswerWith(pdf, key(QKeySequence::Save)), QStringList());
  QVERIFY(QFile::exists(pdf));
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C))();
  QVERIFY(!Mapped(QStringLiteral("libtarvelo_printing")));
  QVERIFY(!Mapped(QStringLiteral("libQt6PrintSupport")));

  // The print dialog, cancelled, loads the module and the library it needs.
  QCOMPARE(AnswerWith(QString(), key(QKeySequence::Print)), QStringList());
  QVERIFY(Mapped(QStringLiteral("libtarvelo_printing")));
  QVERIFY(Mapped(QStringLiteral("libQt6PrintSupport")));

  // An SVG through the module already loaded.
  const QString svg = folder.filePath(QStringLiteral("plot.svg"));
  QCOMPARE(AnswerWith(svg, key(QKeySequence::Save)), QStringList());
  QFile written(svg);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY(written.readAll().contains("<svg"));
  QVERIFY(Mapped(QStringLiteral("libQt6Svg")));
}

void TestPrintingModule::moduleThatDoesNotLoadIsTold_data() {
  QTest::addColumn<QString>("module");  // what lies where the module is looked for
  QTest::addColumn<bool>("print");      // else an SVG is saved

  QTest::newRow("no file, print") << "none" << true;
  QTest::newRow("no file, svg") << "none" << false;
  QTest::newRow("not a library, print") << "text" << true;
  QTest::newRow("a library without the entry, svg") << "other library" << false;
}

void TestPrintingModule::moduleThatDoesNotLoadIsTold() {
  QFETCH(QString, module);
  QFETCH(bool, print);

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QString moduleFile = folder.filePath(QStringLiteral("libtarvelo_printing.so"));
  if (module == u"text") {
    QFile text(moduleFile);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
  } else if (module == u"other library") {
    const QStringList core = MappedFiles().filter(QStringLiteral("/libQt6Core.so"));
    QVERIFY(!core.isEmpty());
    moduleFile = core.constFirst();
  }

  QWidget window;
  window.resize(400, 300);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  int taken = 0;
  PictureCommands commands(
      window,
      [&] {
        ++taken;
        return PlotPicture{{}, QColor(Qt::black), window.size(), QString()};
      },
      moduleFile);
  const QString svg = folder.filePath(QStringLiteral("plot.svg"));

  const QStringList messages =
      AnswerWith(svg, [&] { print ? commands.PrintPicture() : commands.SavePicture(); });

  QCOMPARE(taken, 1);
  QCOMPARE(messages.size(), 1);
  const QString told = print ? QStringLiteral("Printing is not available: ")
                             : QStringLiteral(
                                   "Tarvelo could not save the picture as %1: SVG "
                                   "drawings are not available: ")
                                   .arg(svg);
  // Why, as the system's loader tells it: the file, or the entry missing from it.
  const QString why =
      module == u"other library" ? QString::fromLatin1(kPrintingModuleEntry) : moduleFile;
  QVERIFY2(messages[0].startsWith(told) && messages[0].contains(why), qPrintable(messages[0]));
  QVERIFY(!QFile::exists(svg));
}

QTEST_MAIN(TestPrintingModule)
#include "test_printingmodule.moc"
