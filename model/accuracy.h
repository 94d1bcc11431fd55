// The factor the commands round by, read afresh from where AccuracyDigits is held at each use.
#pragma once

#include "model/numbers.h"
#include "model/ports.h"

namespace tarvelo {

// AccuracyFactor of the digits the source holds now; fails as AccuracyFactor does.
inline double AccuracyFactorOf(AccuracySource& accuracy) {
  return AccuracyFactor(accuracy.AccuracyDigits());
}

}  // namespace tarvelo
