// AccuracyDigits, the number of decimal places the tool rounds to, and the factor the commands
// round by, worked out afresh from it at each use.
#pragma once

#include <string>

#include "model/numbers.h"

namespace tarvelo {

inline constexpr const char* kStartAccuracyDigits = "2";

// Written only by the accuracy window's choice, so it holds "0" to "3"; "2" at the start and
// again once the accuracy window has been discarded by its close box.
struct AccuracySetting {
  std::string AccuracyDigits = kStartAccuracyDigits;
};

// AccuracyFactor of the digits held now; fails as AccuracyFactor does.
inline double AccuracyFactorOf(const AccuracySetting& accuracy) {
  return AccuracyFactor(accuracy.AccuracyDigits);
}

}  // namespace tarvelo
