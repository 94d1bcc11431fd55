// The program's message box: modal, the message, one OK button, "Tarvelo" as its title.
#pragma once

#include <QString>

class QWidget;

namespace tarvelo {

inline constexpr const char* kApplicationTitle = "Tarvelo";

// Returns when the user has dismissed the box.
void ShowMessageBox(QWidget* parent, const QString& message);

}  // namespace tarvelo
