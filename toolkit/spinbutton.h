// A vertical spin control: an up arrow above a down arrow, one signal for each press of an arrow
// or its arrow key, and one for each press of Page Up or Page Down, which step ten at a time.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace tarvelo {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  // The steps of one press of Page Up or Page Down.
  static constexpr int kPageSteps = 10;

  explicit SpinButton(QWidget* parent = nullptr);

  // The value the arrows change, as a screen reader reads it; the control keeps it only to
  // report it, and a screen reader cannot set it.
  void ReportValue(double value);
  void ReportRange(double minimum, double maximum);
  double ReportedValue() const { return reportedValue; }
  double ReportedMinimum() const { return reportedMinimum; }
  double ReportedMaximum() const { return reportedMaximum; }

 signals:
  void SpinUp();
  void SpinDown();
  void PageUp();
  void PageDown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  enum class Arrow { None, Up, Down };
  // What the button's pixels depend on.
  struct Look {
    Arrow held = Arrow::None;
    bool focused = false;
    QSize size;
    double pixelRatio = 0;
    qint64 palette = 0;
    QPalette::ColorGroup group = QPalette::Active;
    const QStyle* style = nullptr;
    bool operator==(const Look&) const = default;
  };
  QRect ArrowPlace(Arrow arrow) const;
  void PaintFaces(QPainter& painter, const QRegion& dirty) const;
  void Press(Arrow arrow);
  void Repeat();
  void Release();

  Arrow heldArrow = Arrow::None;
  double reportedValue = 0;
  double reportedMinimum = 0;
  double reportedMaximum = 0;
  QTimer repeatTimer;
  struct PaintedLook {
    Look look;
    QImage image;
  };
  static constexpr std::size_t kKeptLooks = 6;
  std::vector<PaintedLook> looks;  // the latest last
};

}  // namespace tarvelo
