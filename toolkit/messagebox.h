// The program's message box: modal, the message, one OK button, "Tarvelo" as its title.
#pragma once

#include <QString>

class QWidget;

namespace tarvelo {

inline constexpr const char* kApplicationTitle = "Tarvelo";

// Stands over the parent's window; returns when the user has dismissed the box, with that window
// active again.
void ShowMessageBox(QWidget* parent, const QString& message);

}  // namespace tarvelo
