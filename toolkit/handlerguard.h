// The one guard around every handler of a user's act: no exception may leave an event handler,
// since Qt does not unwind through its event loop. What reaches the guard is reported on the
// error output and the handler ends; the steps already done stay done.
#pragma once

#include <QtGlobal>
#include <exception>

namespace tarvelo {

template <typename Step>
void Guarded(Step&& step) noexcept {
  try {
    step();
  } catch (const std::exception& failure) {
    qCritical("Tarvelo: %s", failure.what());
  } catch (...) {
    qCritical("Tarvelo: an unknown failure");
  }
}

}  // namespace tarvelo
