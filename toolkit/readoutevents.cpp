#include "toolkit/readoutevents.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "toolkit/handlerinfront.h"

namespace tarvelo {

namespace {

// One box: what the screen reader was last told, and whether a change waits.
struct Readout {
  QPointer<QLineEdit> box;
  QString textTold;
  int caretTold = 0;
  bool held = false;
  QElapsedTimer heldFor;
  QTimer* quiet = nullptr;
};

bool IsTextOrCaret(QAccessible::Event type) {
  return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
         type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved;
}

// Qt calls the update handler only while a screen reader listens.
class Thinning {
 public:
  static Thinning& Instance() {
    // Kept for the process: Qt may send an event after the statics are gone.
    static Thinning& thinning = *new Thinning;
    return thinning;
  }

  void Add(QLineEdit& box) {
    if (readouts.contains(&box)) return;
    Readout& readout = readouts[&box];
    readout.box = &box;
    readout.textTold = box.text();
    readout.caretTold = box.cursorPosition();
    readout.quiet = new QTimer(&box);
    readout.quiet->setSingleShot(true);
    readout.quiet->setInterval(kReadoutQuietMs);
    QObject::connect(readout.quiet, &QTimer::timeout, [this, object = &box] { Tell(object); });
    QObject::connect(&box, &QObject::destroyed, [this](QObject* gone) { readouts.remove(gone); });
    if (!inFront.Installed()) inFront.Install(&Thinning::Handle);
  }

 private:
  static void Handle(QAccessibleEvent* event) { Instance().Take(event); }

  void Take(QAccessibleEvent* event) {
    const auto found =
        IsTextOrCaret(event->type()) ? readouts.find(event->object()) : readouts.end();
    if (found == readouts.end()) {
      inFront.ForwardPast(event);
      return;
    }
    Readout& readout = found.value();
    if (!std::exchange(readout.held, true)) readout.heldFor.start();
    if (readout.heldFor.elapsed() >= kReadoutHeldAtMostMs) {
      Tell(event->object());
    } else {
      readout.quiet->start();
    }
  }

  // The held changes as one text change and one caret move, with the box as it now stands.
  void Tell(QObject* object) {
    const auto found = readouts.find(object);
    if (found == readouts.end() || found->box.isNull()) return;
    Readout& readout = found.value();
    readout.quiet->stop();
    if (!std::exchange(readout.held, false)) return;
    QLineEdit& box = *readout.box;
    if (box.text() != readout.textTold) {
      QAccessibleTextUpdateEvent changed(&box, 0, readout.textTold, box.text());
      changed.setCursorPosition(box.cursorPosition());
      readout.textTold = box.text();
      readout.caretTold = box.cursorPosition();
      inFront.ForwardPast(&changed);
    } else if (box.cursorPosition() != readout.caretTold) {
      QAccessibleTextCursorEvent moved(&box, box.cursorPosition());
      readout.caretTold = box.cursorPosition();
      inFront.ForwardPast(&moved);
    }
  }

  QHash<const QObject*, Readout> readouts;
  HandlerInFront inFront;
};

}  // namespace

void TellReadoutSparingly(QLineEdit& box) {
  Thinning::Instance().Add(box);
}

}  // namespace tarvelo
