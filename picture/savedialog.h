// The save dialog of the picture, one for the run: it opens in the folder of the last file saved,
// proposes a name that is free there, and after a failed save comes back with the name as typed.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "picture/pictureoutput.h"

class QFileDialog;
class QWidget;

namespace tarvelo {

// A kind of file the dialog offers.
struct SaveChoice {
  const char* filter;
  PictureFormat format;
  // A PNG's resolution; none for the kinds drawn at true size.
  std::optional<int> pngDotsPerInch;
};

// A PNG named under a kind of no resolution of its own.
inline constexpr int kDefaultPngDotsPerInch = 300;

class SaveDialog {
 public:
  explicit SaveDialog(QWidget& parent);
  ~SaveDialog();
  SaveDialog(const SaveDialog&) = delete;
  SaveDialog& operator=(const SaveDialog&) = delete;

  // Asks for a file and gives it to save, again after each save that failed (save has said why);
  // returns when a save succeeded or the dialog was cancelled. A cancel keeps the folder and the
  // kind of the last save.
  using Save = std::function<bool(const QString& path, const SaveChoice& choice)>;
  void Ask(const Save& save);

  // The folder the dialog opens in now.
  QString StartFolder() const;

 private:
  QFileDialog& Dialog();
  // Proposes the first free name in the dialog's folder for the chosen kind, unless the user has
  // typed a name of their own.
  void ProposeName(const QString& chosenFilter, bool always);

  QWidget& parent;
  QPointer<QFileDialog> dialog;
  QString folder;  // of the last file saved; empty before the first
  QString filter;  // of the last file saved
  QString proposed;
  QString proposedIn;  // the folder the proposed name is free in
};

// "plot.<extension>" when there is no such file in the folder, else "plot-2.<extension>",
// "plot-3.<extension>" and so on.
QString FreePictureName(const QString& folder, const QString& extension);

}  // namespace tarvelo
