// The fakes' records as Qt texts, so that QCOMPARE shows them when they differ.
#pragma once

#include <QString>
#include <QStringList>

#include "fakeports.h"

namespace tarvelo::testing {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

inline QStringList Q(const Calls& calls) {
  QStringList texts;
  for (const std::string& call : calls) texts << Q(call);
  return texts;
}

}  // namespace tarvelo::testing
