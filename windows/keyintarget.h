// What the key-in window's Set buttons call on the main window.
#pragma once

#include <string>

namespace tarvelo {

class KeyInTarget {
 public:
  virtual ~KeyInTarget() = default;
  virtual void SetPointFromKeyIn(int point, const std::string& xText, const std::string& yText) = 0;
};

}  // namespace tarvelo
