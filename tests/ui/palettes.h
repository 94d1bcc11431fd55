// Desktop palettes the windows must read well under: the style's own light one, a dark one and a
// high-contrast one, as a desktop hands them to every program.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>

namespace tarvelo::test {

inline QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
  dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
  dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
  dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
  dark.setColor(QPalette::ButtonText, QColor(0xdd, 0xdd, 0xdd));
  dark.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
  dark.setColor(QPalette::Midlight, QColor(0x50, 0x50, 0x50));
  dark.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

inline QPalette HighContrastPalette() {
  QPalette contrast;
  contrast.setColor(QPalette::Window, Qt::black);
  contrast.setColor(QPalette::WindowText, Qt::white);
  contrast.setColor(QPalette::Base, Qt::black);
  contrast.setColor(QPalette::AlternateBase, Qt::black);
  contrast.setColor(QPalette::Text, Qt::white);
  contrast.setColor(QPalette::Button, Qt::black);
  contrast.setColor(QPalette::ButtonText, Qt::yellow);
  contrast.setColor(QPalette::Light, Qt::white);
  contrast.setColor(QPalette::Midlight, Qt::white);
  contrast.setColor(QPalette::Mid, Qt::white);
  contrast.setColor(QPalette::Dark, Qt::white);
  contrast.setColor(QPalette::Shadow, Qt::white);
  contrast.setColor(QPalette::Highlight, Qt::cyan);
  contrast.setColor(QPalette::HighlightedText, Qt::black);
  return contrast;
}

// A light high-contrast scheme: black on white, every shade black, its highlight yellow.
inline QPalette HighContrastLightPalette() {
  QPalette contrast;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                   QPalette::Button, QPalette::ToolTipBase}) {
    contrast.setColor(role, Qt::white);
  }
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
        QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
        QPalette::HighlightedText}) {
    contrast.setColor(role, Qt::black);
  }
  contrast.setColor(QPalette::Highlight, Qt::yellow);
  return contrast;
}

// "light" (the style's standard palette), "dark", "high contrast" (light on black) or "high
// contrast light" (black on white); false for another name.
inline bool UseDesktopPalette(const QString& name) {
  if (name == u"light") {
    QApplication::setPalette(QApplication::style()->standardPalette());
  } else if (name == u"dark") {
    QApplication::setPalette(DarkPalette());
  } else if (name == u"high contrast") {
    QApplication::setPalette(HighContrastPalette());
  } else if (name == u"high contrast light") {
    QApplication::setPalette(HighContrastLightPalette());
  } else {
    return false;
  }
  return true;
}

}  // namespace tarvelo::test
