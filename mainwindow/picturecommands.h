// The main window's picture commands: copy the plot to the clipboard, save it as a PNG, SVG or
// PDF file, and print it. None of them changes the plot.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "mainwindow/plotpicture.h"
#include "mainwindow/plotprinter.h"

class QAction;
class QWidget;

namespace tarvelo {

class PictureCommands : public QObject {
  Q_OBJECT

 public:
  // Adds the commands to the window, with their keys; takePicture gives the picture as it
  // stands when a command starts.
  PictureCommands(QWidget& window, std::function<PlotPicture()> takePicture);
  ~PictureCommands() override;

  void CopyPicture();
  void SavePicture();
  void PrintPicture();

 signals:
  // A command did what it was asked: "Picture copied", "Saved plot.png". A failure shows its
  // message box instead.
  void Done(const QString& what);

 private:
  void TellFailure(const QString& what);

  QWidget& window;
  std::function<PlotPicture()> takePicture;
  // Kept for the run, so that the next save or print starts where the last one ended.
  QString saveFolder;
  QString saveFilter;
  PlotPrinter printer;
};

}  // namespace tarvelo
