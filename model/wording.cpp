/*
 * Supplies the wording that gives each English text back unchanged, and fills numbered
 * placeholders in a pattern.
 */
#include "model/wording.h"

#include <vector>

namespace tarvelo {

namespace {

class English final : public Wording {
 public:
  std::string Translated(const char* /*context*/, const char* english) const override {
    return english;
  }
};

}  // namespace

const Wording& EnglishWording() {
  static const English english;
  return english;
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> values(arguments);
  std::string text;
  text.reserve(pattern.size());
  // One pass over the pattern alone, so a %1 inside an argument is not expanded. With two
  // arguments, %2 is replaced, while %3 and a final % stay as written.
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char digit = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    if (pattern[at] == '%' && digit >= '1' && digit <= '9' &&
        static_cast<std::size_t>(digit - '1') < values.size()) {
      text += values[static_cast<std::size_t>(digit - '1')];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace tarvelo
