// The program in the user's language: which language it takes from the desktop, every window's
// texts translated and whole in each language, the messages and what a screen reader is told,
// Qt's own buttons and dialogs, the numbers in the program's own form; every translation finished;
// and a pseudo-language of longer texts that still fit, so that a new text too long for its place
// is caught before a translator sees it.
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <map>

#include "model/linecommands.h"
#include "model/pointentry.h"
#include "model/scale.h"
#include "tests/ui/desktoptesting.h"
#include "tests/ui/messagecatcher.h"
#include "tests/ui/wholetexts.h"
#include "toolkit/language.h"
#include "toolkit/spinbutton.h"
#include "toolkit/units.h"

using namespace Qt::StringLiterals;

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const QStringList kWindows{u"Form1"_s, u"Form2"_s, u"Form3"_s,
                           u"Form4"_s, u"Form5"_s, u"AboutBox"_s};

// Each shown text of the windows by window and control, the captions under the window's name.
std::map<QString, QString> ShownTexts(AllWindows& all) {
  std::map<QString, QString> texts;
  for (const QString& name : kWindows) {
    QWidget& window = all.Window(name);
    texts[name] = window.windowTitle();
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (control->window() != &window || !control->isVisible()) continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
      if (!text.isEmpty()) texts[name + u'.' + control->objectName()] = text;
    }
  }
  return texts;
}

// A text with no word in it ("X1", "OK", "2", an equation), or a name, reads the same in any
// language.
bool SameInEveryLanguage(const QString& place, const QString& english) {
  static const QRegularExpression word(u"[a-z]{2,}"_s);
  if (english == u"OK") return false;
  return !word.match(english).hasMatch() || place == u"AboutBox" || place == u"AboutBox.Label2" ||
         place == u"AboutBox.Label7" || place == u"Form1";
}

// The message a click shows, as the user reads it.
QString MessageOf(QWidget& window, const char* control) {
  MessageCatcher catcher;
  ClickControl(window, control);
  return catcher.messages.isEmpty() ? QString() : catcher.messages.constFirst().text;
}

// Every text 40 % longer and with accents, its placeholders kept: what a long translation does;
// with a form of the English length beside it, as a translator writes for a tight place.
class PseudoTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!QByteArray(context).startsWith("tarvelo::")) return {};
    static const QString plain = u"aeiouAEIOUcn"_s;
    static const QString accented = u"áéíóúÁÉÍÓÚçñ"_s;
    QString text = QString::fromUtf8(source);
    for (QChar& each : text) {
      const qsizetype at = plain.indexOf(each);
      if (at >= 0) each = accented[at];
    }
    const auto longer = static_cast<qsizetype>(std::ceil(text.size() * 0.4));
    QString padding;
    for (qsizetype at = 0; padding.size() < longer; ++at) {
      const QChar each = text[at % text.size()];
      padding += each == u'%' || each.isDigit() ? u'x' : each;
    }
    // With a shorter form as long as the English, as a translator gives a tight place.
    return text + padding + QChar(0x9C) + text;
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void servedLanguage_data();
  void servedLanguage();
  void languageOfTheDesktop_data();
  void languageOfTheDesktop();
  void everyWindowInTheLanguage_data();
  void everyWindowInTheLanguage();
  void everyTranslationFinished_data();
  void everyTranslationFinished();
  void longerTextsStillFit();
  void rightToLeftMirrorsAllButThePlot();

 private:
  std::map<QString, QString> englishTexts;
};

void TestLanguages::initTestCase() {
  qputenv("LANGUAGE", "C");
  UseUserLanguage();
  AllWindows all;
  QVERIFY(all.exposed);
  englishTexts = ShownTexts(all);
}

void TestLanguages::cleanup() {
  qputenv("LANGUAGE", "C");
  UseUserLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLanguages::servedLanguage_data() {
  QTest::addColumn<QStringList>("wanted");
  QTest::addColumn<QString>("served");
  QTest::newRow("the first of a list") << QStringList{u"fr"_s, u"de"_s} << u"fr"_s;
  QTest::newRow("an unknown one passed over") << QStringList{u"xx"_s, u"de"_s} << u"de"_s;
  QTest::newRow("unknown only: English") << QStringList{u"xx_YY"_s} << QString();
  QTest::newRow("C: English") << QStringList{u"C"_s, u"de"_s} << QString();
  QTest::newRow("POSIX: English") << QStringList{u"POSIX"_s} << QString();
  QTest::newRow("English before German") << QStringList{u"en_GB.UTF-8"_s, u"de"_s} << QString();
  QTest::newRow("locale with encoding") << QStringList{u"de_AT.UTF-8@euro"_s} << u"de"_s;
  QTest::newRow("system form") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
  QTest::newRow("Portugal's Portuguese") << QStringList{u"pt_PT"_s} << u"pt_BR"_s;
  QTest::newRow("simplified Chinese") << QStringList{u"zh_CN.UTF-8"_s} << u"zh_CN"_s;
  QTest::newRow("traditional Chinese") << QStringList{u"zh_TW"_s, u"ar"_s} << u"ar"_s;
  QTest::newRow("Turkish") << QStringList{u"tr_TR.UTF-8"_s} << u"tr"_s;
}

void TestLanguages::servedLanguage() {
  QFETCH(QStringList, wanted);
  QFETCH(QString, served);
  QCOMPARE(ServedLanguage(wanted, TranslatedLanguages()), served);
}

void TestLanguages::languageOfTheDesktop_data() {
  QTest::addColumn<QByteArray>("language");
  QTest::addColumn<QByteArray>("lang");
  QTest::addColumn<QString>("reset");
  QTest::newRow("LANGUAGE=fr:de") << "fr:de"_ba
                                  << "de_DE.UTF-8"_ba << u"Réinitialiser"_s;
  QTest::newRow("LANG alone") << ""_ba
                              << "es_ES.UTF-8"_ba << u"Restablecer"_s;
  QTest::newRow("unknown language") << "xx"_ba
                                    << "yy_ZZ.UTF-8"_ba << u"Reset"_s;
  QTest::newRow("C") << ""_ba
                     << "C"_ba << u"Reset"_s;
}

void TestLanguages::languageOfTheDesktop() {
  QFETCH(QByteArray, language);
  QFETCH(QByteArray, lang);
  QFETCH(QString, reset);
  qputenv("LANGUAGE", language);
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", lang);
  UseUserLanguage();
  ProgramState program;
  MainWindow form1(program);
  QCOMPARE(Find<QAbstractButton>(form1, form1::kReset)->text(), reset);
}

void TestLanguages::everyWindowInTheLanguage_data() {
  QTest::addColumn<QByteArray>("language");
  QTest::addColumn<bool>("english");
  for (const char* language : {"de", "fr", "es", "pt_BR", "tr", "ar", "zh_CN"}) {
    QTest::newRow(language) << QByteArray(language) << false;
  }
  QTest::newRow("en") << "en"_ba << true;
}

void TestLanguages::everyWindowInTheLanguage() {
  QFETCH(QByteArray, language);
  QFETCH(bool, english);
  qputenv("LANGUAGE", language);
  QCOMPARE(UseUserLanguage(), english ? QString() : QString::fromLatin1(language));
  AllWindows all;
  QVERIFY(all.exposed);

  const std::map<QString, QString> texts = ShownTexts(all);

  // Whole in every window, the start-up window once more with its start button.
  QStringList problems;
  for (const QString& window : kWindows) problems << NotWholeIn(all.Window(window));
  for (int tick = 0; tick < 5; ++tick) all.aboutBox->CountdownTick();
  problems << NotWholeIn(*all.aboutBox);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

  // Every text in the language; English to the letter.
  for (const auto& [place, text] : englishTexts) {
    QVERIFY2(texts.contains(place), qPrintable(place));
    if (english || (SameInEveryLanguage(place, text) && text != u"OK")) {
      QCOMPARE(texts.at(place), text);
    } else if (text != u"OK") {
      QVERIFY2(texts.at(place) != text, qPrintable(place + u": "_s + text));
    }
  }

  // The numbers in the program's own form: full stop, ASCII digits, no grouping.
  QCOMPARE(Find<QLineEdit>(*all.form1, form1::kX2)->text(), u"2.5"_s);
  QCOMPARE(Find<QLabel>(all.Window(u"Form3"_s), "Label6")->text(), u"Y = 1.11 X + 0.22"_s);
  QVERIFY2(Find<QLabel>(all.Window(u"Form4"_s), "Label1")->text().contains(u"1.11"_s),
           qPrintable(Find<QLabel>(all.Window(u"Form4"_s), "Label1")->text()));

  // What a screen reader hears of the plot.
  QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(all.form1.get());
  QString description;
  for (int at = 0; plot != nullptr && at < plot->childCount(); ++at) {
    if (plot->child(at)->role() == QAccessible::Chart) {
      description = plot->child(at)->text(QAccessible::Description);
    }
  }
  QVERIFY(description.contains(u"2.5"_s));
  QCOMPARE(description.contains(u"Point 1 at X -2"_s), english);

  // The plotting area's tooltip in the language, whole over the plotting area (at the right in a
  // language written right to left), so that it never covers the readout beside it.
  const int side = static_cast<int>(std::lround(units::CmToPixels(kAreaSideCm)));
  const QRect area =
      QStyle::visualRect(all.form1->layoutDirection(), all.form1->rect(), QRect(0, 0, side, side));
  const QPoint nearThePanel = QStyle::visualRect(all.form1->layoutDirection(), all.form1->rect(),
                                                 QRect(side - 10, side / 3, 1, 1))
                                  .topLeft();
  QHelpEvent help(QEvent::ToolTip, nearThePanel, all.form1->mapToGlobal(nearThePanel));
  QApplication::sendEvent(all.form1.get(), &help);
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
  QCOMPARE(QToolTip::text().contains(u"copies this picture"_s), english);
  QVERIFY2(QToolTip::text().contains(u"Alt+D"_s), qPrintable(QToolTip::text()));
  QWidget* tip = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) tip = window;
  }
  QVERIFY(tip != nullptr);
  const QRect areaOnScreen(all.form1->mapToGlobal(area.topLeft()), area.size());
  // Where the plotting area is on the screen at all: a tooltip never leaves the screen, and the
  // test's screen is narrower than the window at twice the size.
  QVERIFY2(!all.form1->QWidget::screen()->geometry().contains(areaOnScreen) ||
               areaOnScreen.contains(tip->geometry()),
           qPrintable(QStringLiteral("at %1,%2, %3 wide; the plotting area at %4,%5, %6 wide:\n%7")
                          .arg(tip->x())
                          .arg(tip->y())
                          .arg(tip->width())
                          .arg(areaOnScreen.x())
                          .arg(areaOnScreen.y())
                          .arg(side)
                          .arg(QToolTip::text())));
  QToolTip::hideText();

  // The three messages in the language.
  Find<QLineEdit>(all.Window(u"Form5"_s), form5::kX1)->setText(u"x"_s);
  const QString keyInMessage = MessageOf(all.Window(u"Form5"_s), form5::kSetPoint1);
  QVERIFY(!keyInMessage.isEmpty());
  QCOMPARE(keyInMessage == QLatin1String(kKeyInFailureMessage), english);
  KeyIn(*all.form1, 2, u"-2"_s, u"3"_s);
  const QString lineMessage = MessageOf(*all.form1, form1::kFindGradient);
  QVERIFY(!lineMessage.isEmpty());
  QCOMPARE(lineMessage == QLatin1String(kLineFailureMessage), english);

  // Qt's own buttons and its file dialog speak the language too.
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&') == u"Cancel", english);
  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = files.findChild<QLabel*>(u"lookInLabel"_s);
  QVERIFY(lookIn != nullptr);
  QCOMPARE(lookIn->text().remove(u'&') == u"Look in:", english);
}

void TestLanguages::everyTranslationFinished_data() {
  QTest::addColumn<QString>("file");
  for (const char* language : {"de", "fr", "es", "pt_BR", "tr", "ar", "zh_CN", "en"}) {
    QTest::newRow(language)
        << QStringLiteral(TARVELO_TRANSLATIONS_DIR "/tarvelo_%1.ts").arg(QLatin1String(language));
  }
}

void TestLanguages::everyTranslationFinished() {
  QFETCH(QString, file);
  QFile source(file);
  QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
  QDomDocument document;
  QVERIFY(document.setContent(&source));
  const QDomNodeList messages = document.elementsByTagName(u"message"_s);
  QVERIFY(!messages.isEmpty());
  QStringList unfinished;
  for (int at = 0; at < messages.size(); ++at) {
    const QDomElement message = messages.at(at).toElement();
    const QDomElement translation = message.firstChildElement(u"translation"_s);
    QStringList texts;
    for (const char* part : {"numerusform", "lengthvariant"}) {
      const QDomNodeList forms = translation.elementsByTagName(QString::fromLatin1(part));
      for (int form = 0; form < forms.size(); ++form) texts << forms.at(form).toElement().text();
    }
    if (texts.isEmpty()) texts << translation.text();
    const bool empty = std::any_of(texts.begin(), texts.end(),
                                   [](const QString& text) { return text.trimmed().isEmpty(); });
    if (empty || translation.hasAttribute(u"type"_s)) {
      unfinished << message.firstChildElement(u"source"_s).text();
    }
  }
  QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(u'\n')));
}

void TestLanguages::longerTextsStillFit() {
  PseudoTranslator pseudo;
  QCoreApplication::installTranslator(&pseudo);
  QStringList problems;
  {
    AllWindows all;
    QVERIFY(all.exposed);
    for (const QString& window : kWindows) problems << NotWholeIn(all.Window(window));
    for (int tick = 0; tick < 5; ++tick) all.aboutBox->CountdownTick();
    problems << NotWholeIn(*all.aboutBox);
  }
  QCoreApplication::removeTranslator(&pseudo);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestLanguages::rightToLeftMirrorsAllButThePlot() {
  std::map<QString, QRect> places;
  {
    AllWindows all;
    QVERIFY(all.exposed);
    for (const QString& name : kWindows) {
      QWidget& window = all.Window(name);
      for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window && qobject_cast<ShownTextLabel*>(control) == nullptr) {
          places[name + u'.' + control->objectName()] = control->geometry();
        }
      }
    }
  }
  qputenv("LANGUAGE", "ar");
  QCOMPARE(UseUserLanguage(), u"ar"_s);
  AllWindows all;
  QVERIFY(all.exposed);
  int mirrored = 0;
  for (const QString& name : kWindows) {
    QWidget& window = all.Window(name);
    for (QWidget* control : window.findChildren<QWidget*>()) {
      const QString place = name + u'.' + control->objectName();
      if (control->window() != &window || !places.contains(place)) continue;
      QRect english = places.at(place);
      // The ratio reads left to right, so its two spin buttons trade their mirrored places.
      const auto otherSpin = [&](const char* spin) {
        return places.at(name + u'.' + QString::fromLatin1(spin));
      };
      if (control->objectName() == QLatin1String(form1::kScaleUnitsSpin)) {
        english.moveLeft(otherSpin(form1::kScaleCmSpin).x());
      } else if (control->objectName() == QLatin1String(form1::kScaleCmSpin)) {
        english.moveLeft(otherSpin(form1::kScaleUnitsSpin).x());
      }
      QCOMPARE(control->geometry().size(), english.size());
      QVERIFY2(control->x() == window.width() - english.x() - english.width(), qPrintable(place));
      ++mirrored;
    }
  }
  QVERIFY(mirrored > 0);

  // The plotting area at the right, its X still growing to the right: a press 10 px inside its
  // left edge is at the far left of the graph, and the Y axis stands in its middle.
  MainWindow& form1 = *all.form1;
  ClickControl(form1, form1::kReset);
  const int side = static_cast<int>(std::lround(units::CmToPixels(kAreaSideCm)));
  const int left = form1.width() - side;
  QTest::mouseMove(&form1, QPoint(left + 10, 100));
  QTest::mouseClick(&form1, Qt::LeftButton, {}, QPoint(left + 10, 100));
  QCOMPARE(Find<QLineEdit>(form1, form1::kX1)->text(), u"-4.74"_s);
  const QImage picture = Grab(form1);
  const QRect axis = OnImage(picture, QRect(left + side / 2 - 1, side / 4, 3, 1));
  bool inked = false;
  for (int x = axis.left(); x <= axis.right(); ++x) {
    inked = inked || picture.pixel(x, axis.top()) != qRgb(255, 255, 255);
  }
  QVERIFY2(inked, "no Y axis in the middle of the plotting area");
  QCOMPARE(picture.pixel(OnImage(picture, QRect(side / 2, side / 4, 1, 1)).topLeft()),
           qRgb(255, 255, 255));

  // Each number of the ratio stands beside the arrows that change it, however wide the ratio.
  const auto at = [&](const char* name) { return Find<QWidget>(form1, name)->geometry(); };
  // The units from 1 up to 1234 (the down arrow increases), checked at one, two and four digits.
  for (int units = 1; units <= 1234; ++units) {
    if (units == 1 || units == 10 || units == 1234) {
      QVERIFY(at(form1::kScaleUnitsSpin).right() < at(form1::kScaleUnits).left());
      QVERIFY(at(form1::kScaleUnits).right() < at(form1::kScaleCm).left());
      QVERIFY(at(form1::kScaleCm).right() < at(form1::kScaleCmSpin).left());
    }
    if (units < 1234) emit Find<SpinButton>(form1, form1::kScaleUnitsSpin)->SpinDown();
  }
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
