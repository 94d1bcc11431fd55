#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <array>
#include <cmath>
#include <utility>

namespace tarvelo {

namespace {

// Only the roles named here are the program's; the others are the desktop's. Every role of every
// colour group is set all the same, with the desktop's colour where the program has none: Qt keeps
// a palette so set as it is when a widget takes it, where it would resolve a partly set one into a
// copy of its own, with a new cache key, for every widget of every new window. The style keeps
// its drawn buttons and frames under that key, so each window opened anew would leave new
// pictures and keys behind it in the style's cache.
QPalette WhiteBehindBlack(const QPalette& desktop,
                          std::initializer_list<QPalette::ColorRole> backgrounds,
                          std::initializer_list<QPalette::ColorRole> texts) {
  QPalette palette = desktop;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(colourGroup, colourRole, desktop.brush(colourGroup, colourRole));
    }
  }
  for (QPalette::ColorRole role : backgrounds) palette.setColor(role, Qt::white);
  for (QPalette::ColorRole role : texts) palette.setColor(role, Qt::black);
  return palette;
}

// A white control's frame and bevel are drawn in the shades; a scheme whose shades are as light
// as white (a light high-contrast one) would leave boxes, buttons and check boxes without edges.
void KeepEdgesOnWhite(QPalette& palette) {
  constexpr double kEdgeContrast = 3.0;
  const QColor white(Qt::white);
  const QColor grey(0x76, 0x76, 0x76);  // 4.5 : 1 on white
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
    for (const auto& [role, stand] :
         {std::pair{QPalette::Mid, grey}, std::pair{QPalette::Dark, grey},
          std::pair{QPalette::Shadow, QColor(Qt::black)}}) {
      if (ContrastRatio(palette.color(colourGroup, role), white) < kEdgeContrast) {
        palette.setColor(colourGroup, role, stand);
      }
    }
  }
}

// The program's palettes, one of each, built from the desktop's palette and built again when it
// changes; every widget holds a copy, so all of them share the one cache key.
class SharedPalettes : public QObject {
 public:
  static SharedPalettes& Get() {
    static SharedPalettes* shared = new SharedPalettes;
    shared->FollowDesktop();
    return *shared;
  }

  const QPalette& Window() const { return window; }
  const QPalette& WhiteControl() const { return whiteControl; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) FollowDesktop();
    return false;
  }

 private:
  SharedPalettes() {
    if (qApp != nullptr) qApp->installEventFilter(this);
  }

  // Builds the palettes again for a changed desktop palette and hands them to the widgets that
  // held the old ones.
  void FollowDesktop() {
    const QPalette desktop = QGuiApplication::palette();
    if (built && desktop.cacheKey() == desktopKey) return;
    const std::array<QPalette, 2> old{window, whiteControl};
    window = WhiteBehindBlack(desktop, {QPalette::Window}, {QPalette::WindowText});
    whiteControl = WhiteBehindBlack(desktop, {QPalette::Window, QPalette::Base, QPalette::Button},
                                    {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
    KeepEdgesOnWhite(whiteControl);
    desktopKey = desktop.cacheKey();
    if (built) {
      for (QWidget* widget : QApplication::allWidgets()) {
        const qint64 key = widget->palette().cacheKey();
        if (key == old[0].cacheKey()) widget->setPalette(window);
        if (key == old[1].cacheKey()) widget->setPalette(whiteControl);
      }
    }
    built = true;
  }

  bool built = false;
  qint64 desktopKey = 0;
  QPalette window;
  QPalette whiteControl;
};

}  // namespace

const QPalette& WindowPalette() {
  return SharedPalettes::Get().Window();
}

const QPalette& WhiteControlPalette() {
  return SharedPalettes::Get().WhiteControl();
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](double c) {
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusFrameColour(const QColor& text, const QColor& under) {
  // Above the 3 : 1 a frame needs, so that a shade of the colour under it still leaves 3 : 1.
  constexpr double kEnough = 4.5;
  if (ContrastRatio(text, under) >= kEnough) return text;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, under) >= ContrastRatio(white, under) ? black : white;
}

void SetWhiteWithTextColour(QWidget& control, const QColor& text) {
  QPalette palette = WhiteControlPalette();
  palette.setColor(QPalette::WindowText, text);
  control.setPalette(palette);
}

}  // namespace tarvelo
