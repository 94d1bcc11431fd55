// The start-up window: title, contact line, web link, notices and a countdown from 5, after which
// its button leads to the main window.
#pragma once

#include <QWidget>
#include <string>

#include "startup/releaseinfo.h"

class QLabel;
class QPushButton;
class QTimer;

namespace tarvelo {

inline constexpr const char* WebPageAddress = kProjectAddress;
inline constexpr const char* ContactAddress = "tarvelo@example.org";

class StartupWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window is shown by "Start the Application".
  explicit StartupWindow(QWidget& mainWindow);

  // One tick of Timer1.
  void CountdownTick();

 signals:
  // The user closed the window before the main window was ever shown.
  void ClosedBeforeStart();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartCountdown();
  void EnterMainWindow();
  void OpenWebPage();

  QWidget& mainWindow;
  bool started = false;
  QLabel* titleLabel = nullptr;
  QLabel* contactLabel = nullptr;
  QLabel* webLinkLabel = nullptr;
  QLabel* freewareNotice = nullptr;
  QLabel* thanksNotice = nullptr;
  QPushButton* startButton = nullptr;
  // The countdown, as Label1 shows it: "5" down to "0".
  std::string countdownText = "5";
  QLabel* countdownLabel = nullptr;
  QTimer* countdownTimer = nullptr;
};

}  // namespace tarvelo
