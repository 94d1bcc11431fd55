// The main window's picture commands: copy the plot to the clipboard, save it as a PNG, SVG or
// PDF file, and print it, by their keys or from a menu that the keyboard's Menu key or Shift+F10
// opens over the plotting area. None of them changes the plot.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "picture/plotpicture.h"
#include "picture/plotprinter.h"
#include "picture/savedialog.h"

class QMenu;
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
  void OpenMenu();

 signals:
  // A command did what it was asked: "Picture copied", "Saved plot.png". A failure shows its
  // message box instead.
  void Done(const QString& what);

 private:
  // Says why when the file could not be written.
  bool SavePictureAs(const PlotPicture& picture, const QString& path, const SaveChoice& chosen);
  void TellFailure(const QString& what);

  QWidget& window;
  std::function<PlotPicture()> takePicture;
  // Kept for the run, so that the next save or print starts where the last one ended.
  SaveDialog saveDialog;
  PlotPrinter printer;
  QMenu* menu = nullptr;
};

}  // namespace tarvelo
