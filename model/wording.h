// The model's texts in the user's language. The model has no translations of its own: it marks
// each English text for the translation tools where it writes it, and the windows, which know the
// user's language, give it the translation through a Wording where it builds a sentence.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Qt's own no-op marker, spelled exactly as Qt spells it, so that the translation tools find the
// model's texts and a file that also includes Qt sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tarvelo {

class Wording {
 public:
  virtual ~Wording() = default;
  // The text marked in the context, in the user's language; the English text where there is no
  // translation.
  virtual std::string Translated(const char* context, const char* english) const = 0;
};

// The texts as the model writes them, in English.
const Wording& EnglishWording();

// The pattern with %1, %2, ... replaced by the arguments in turn, each placeholder once.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tarvelo
