// The model's texts in the user's language: the translations loaded at start (toolkit/language).
#pragma once

#include <QCoreApplication>

#include "model/wording.h"
#include "toolkit/captionfit.h"

namespace tarvelo {

// The model's text in the user's language, whole, for a window to show or a screen reader to say;
// a window that must fit a text in less room asks for the shorter forms itself.
inline QString WholeTranslatedText(const char* context, const char* english) {
  return FullForm(QCoreApplication::translate(context, english));
}

class TranslatedWording final : public Wording {
 public:
  std::string Translated(const char* context, const char* english) const override {
    return WholeTranslatedText(context, english).toStdString();
  }
};

}  // namespace tarvelo
