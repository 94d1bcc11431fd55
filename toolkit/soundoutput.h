// Sound through the desktop's sound server (PulseAudio's client library, which PipeWire's pulse
// server serves as well), played on the library's own thread so that the windows never wait.
//
// Nothing connects before the first Play. A server that is not there, refuses, or stops
// answering ends the connection and is told once by Failed; the next Play tries afresh. The
// volume is the desktop's.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

namespace tarvelo {

class SoundOutput : public QObject {
  Q_OBJECT

 public:
  explicit SoundOutput(QObject* parent = nullptr);
  ~SoundOutput() override;
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Plays interleaved stereo samples (left, right; -1 to 1) in place of what plays now.
  void Play(std::vector<float> samples, int framesPerSecond);
  // Stops at once; nothing is told.
  void Stop();
  bool Playing() const { return playing; }

  // How long the server may take to connect and to start a sound, and past a sound's length to
  // end it, before it counts as not answering.
  static constexpr int kAnswerWithinMs = 3000;

  struct Connection;

 signals:
  // The sound played to its end.
  void Finished();
  // No sound came out: no server, a refusal, or no answer in time.
  void Failed();

 private:
  // From the library's thread, carried to this one; a notice of an earlier sound is dropped.
  void Notice(int generation, int what);
  // A new connection, which starts the sound once it is up; false when none can be made.
  bool Connect(std::vector<float> samples, int framesPerSecond);
  void Fail();
  void Disconnect();

  std::unique_ptr<Connection> connection;
  QTimer watchdog;
  bool playing = false;
  int generation = 0;
  int soundMs = 0;
};

}  // namespace tarvelo
