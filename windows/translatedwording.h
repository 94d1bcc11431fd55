// The model's texts in the user's language: the translations loaded at start (toolkit/language).
#pragma once

#include <QCoreApplication>

#include "model/wording.h"

namespace tarvelo {

class TranslatedWording final : public Wording {
 public:
  std::string Translated(const char* context, const char* english) const override {
    return QCoreApplication::translate(context, english).toStdString();
  }
};

// The model's text in the user's language, for a window to show.
inline QString TranslatedText(const char* context, const char* english) {
  return QCoreApplication::translate(context, english);
}

}  // namespace tarvelo
