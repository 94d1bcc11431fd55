/*
 * Plays one sound at a time through PulseAudio, split between the owner's thread and the
 * library's. Play ends the old sound, then hands the samples to the present connection or to one
 * made by Connect; the stream starts at once, or when ContextState finds the context ready.
 * Writable feeds it as the server asks, and a drain reports the end. Callbacks reach the owner
 * through Tell, which queues a Notice stamped with the sound's generation. While the library's
 * thread runs, the owner's takes the loop's lock before touching the Connection's fields.
 */
#include "toolkit/soundoutput.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace tarvelo {

namespace {

// PulseAudio's client library, opened at the first sound rather than loaded with the program: it
// and the libraries it brings (sndfile and its codecs among them) cost a start a millisecond that
// most runs never use. Kept for the process once open; its functions are called only from here.
struct PulseLibrary {
  // decltype takes just the type from the header's declaration, so the signatures are had without
  // linking the library.
  decltype(&::pa_context_connect) context_connect = nullptr;
  decltype(&::pa_context_disconnect) context_disconnect = nullptr;
  decltype(&::pa_context_get_state) context_get_state = nullptr;
  decltype(&::pa_context_new) context_new = nullptr;
  decltype(&::pa_context_set_state_callback) context_set_state_callback = nullptr;
  decltype(&::pa_context_unref) context_unref = nullptr;
  decltype(&::pa_operation_unref) operation_unref = nullptr;
  decltype(&::pa_stream_connect_playback) stream_connect_playback = nullptr;
  decltype(&::pa_stream_disconnect) stream_disconnect = nullptr;
  decltype(&::pa_stream_drain) stream_drain = nullptr;
  decltype(&::pa_stream_get_state) stream_get_state = nullptr;
  decltype(&::pa_stream_new) stream_new = nullptr;
  decltype(&::pa_stream_set_state_callback) stream_set_state_callback = nullptr;
  decltype(&::pa_stream_set_write_callback) stream_set_write_callback = nullptr;
  decltype(&::pa_stream_unref) stream_unref = nullptr;
  decltype(&::pa_stream_write) stream_write = nullptr;
  decltype(&::pa_threaded_mainloop_free) threaded_mainloop_free = nullptr;
  decltype(&::pa_threaded_mainloop_get_api) threaded_mainloop_get_api = nullptr;
  decltype(&::pa_threaded_mainloop_lock) threaded_mainloop_lock = nullptr;
  decltype(&::pa_threaded_mainloop_new) threaded_mainloop_new = nullptr;
  decltype(&::pa_threaded_mainloop_start) threaded_mainloop_start = nullptr;
  decltype(&::pa_threaded_mainloop_stop) threaded_mainloop_stop = nullptr;
  decltype(&::pa_threaded_mainloop_unlock) threaded_mainloop_unlock = nullptr;
  decltype(&::pa_usec_to_bytes) usec_to_bytes = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  // The cast fits whatever type the field has, so the compiler cannot notice a name paired with
  // the wrong field.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Null where the library is not there; opened once, on the user-interface thread.
const PulseLibrary* OpenPulse() {
  // The result is kept either way: after a failure, later sounds get null without another try for
  // as long as the program runs.
  static const std::optional<PulseLibrary> pulse = []() -> std::optional<PulseLibrary> {
    void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    PulseLibrary loaded;
    // All or nothing: one missing name closes the library, so callers need not test each pointer.
    // A new field needs its line here too.
    if (Resolve(library, "pa_context_connect", loaded.context_connect) &&
        Resolve(library, "pa_context_disconnect", loaded.context_disconnect) &&
        Resolve(library, "pa_context_get_state", loaded.context_get_state) &&
        Resolve(library, "pa_context_new", loaded.context_new) &&
        Resolve(library, "pa_context_set_state_callback", loaded.context_set_state_callback) &&
        Resolve(library, "pa_context_unref", loaded.context_unref) &&
        Resolve(library, "pa_operation_unref", loaded.operation_unref) &&
        Resolve(library, "pa_stream_connect_playback", loaded.stream_connect_playback) &&
        Resolve(library, "pa_stream_disconnect", loaded.stream_disconnect) &&
        Resolve(library, "pa_stream_drain", loaded.stream_drain) &&
        Resolve(library, "pa_stream_get_state", loaded.stream_get_state) &&
        Resolve(library, "pa_stream_new", loaded.stream_new) &&
        Resolve(library, "pa_stream_set_state_callback", loaded.stream_set_state_callback) &&
        Resolve(library, "pa_stream_set_write_callback", loaded.stream_set_write_callback) &&
        Resolve(library, "pa_stream_unref", loaded.stream_unref) &&
        Resolve(library, "pa_stream_write", loaded.stream_write) &&
        Resolve(library, "pa_threaded_mainloop_free", loaded.threaded_mainloop_free) &&
        Resolve(library, "pa_threaded_mainloop_get_api", loaded.threaded_mainloop_get_api) &&
        Resolve(library, "pa_threaded_mainloop_lock", loaded.threaded_mainloop_lock) &&
        Resolve(library, "pa_threaded_mainloop_new", loaded.threaded_mainloop_new) &&
        Resolve(library, "pa_threaded_mainloop_start", loaded.threaded_mainloop_start) &&
        Resolve(library, "pa_threaded_mainloop_stop", loaded.threaded_mainloop_stop) &&
        Resolve(library, "pa_threaded_mainloop_unlock", loaded.threaded_mainloop_unlock) &&
        Resolve(library, "pa_usec_to_bytes", loaded.usec_to_bytes) && true) {
      return loaded;
    }
    dlclose(library);
    return std::nullopt;
  }();
  return pulse ? &*pulse : nullptr;
}

// Called only once OpenPulse has succeeded.
const PulseLibrary& Pa() {
  return *OpenPulse();
}

enum Notices { kStarted, kEnded, kBroken };

// The server keeps this much queued: Stop is heard at once, and a short sound starts at once.
constexpr pa_usec_t kQueuedUs = 100'000;

}  // namespace

// Everything the library's thread touches, under the thread's lock.
struct SoundOutput::Connection {
  SoundOutput* owner = nullptr;
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
  std::vector<float> samples;
  // In bytes, not in samples: four floats are done at 16.
  std::size_t written = 0;
  int rate = 0;
  // Which sound the callbacks speak for: a copy of the owner's count, which they can read under
  // the lock.
  int generation = 0;
  bool waiting = false;  // a sound waits for the connection

  // Called from the library's thread: carried to the owner's.
  // The owner outlives the thread: its end stops the thread first.
  void Tell(int what) const {
    // Copied now: when the queued call runs, generation may belong to a newer sound and this
    // Connection may be gone.
    SoundOutput* to = owner;
    const int of = generation;
    QMetaObject::invokeMethod(
        owner, [to, of, what] { to->Notice(of, what); }, Qt::QueuedConnection);
  }

  // The callbacks go before the disconnect, so that ending a stream on purpose is not heard as a
  // change of state. The caller holds the loop's lock, is on its thread, or has stopped it.
  void EndStream() {
    if (stream == nullptr) return;
    Pa().stream_set_state_callback(stream, nullptr, nullptr);
    Pa().stream_set_write_callback(stream, nullptr, nullptr);
    Pa().stream_disconnect(stream);
    Pa().stream_unref(stream);
    stream = nullptr;
  }

  // Needs a context that is ready. Runs on the library's thread out of ContextState, or on the
  // owner's out of Play. Failures are queued by Tell in both cases, so they are handled after Play
  // has set playing.
  void StartStream() {
    waiting = false;
    EndStream();
    pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, static_cast<uint32_t>(rate), 2};
    stream = Pa().stream_new(context, "Line", &sampleFormat, nullptr);
    if (stream == nullptr) {
      Tell(kBroken);
      return;
    }
    Pa().stream_set_state_callback(stream, &Connection::StreamState, this);
    Pa().stream_set_write_callback(stream, &Connection::Writable, this);
    // Only the target length is chosen; -1 leaves a value to the server. At 48000 frames a second,
    // 100 ms are 4800 frames of 8 bytes, so tlength is 38400.
    pa_buffer_attr queue{};
    queue.maxlength = static_cast<uint32_t>(-1);
    queue.tlength = static_cast<uint32_t>(Pa().usec_to_bytes(kQueuedUs, &sampleFormat));
    queue.prebuf = static_cast<uint32_t>(-1);
    queue.minreq = static_cast<uint32_t>(-1);
    queue.fragsize = static_cast<uint32_t>(-1);
    if (Pa().stream_connect_playback(stream, nullptr, &queue, PA_STREAM_ADJUST_LATENCY, nullptr,
                                     nullptr) < 0) {
      Tell(kBroken);
    }
  }

  static void ContextState(pa_context* context, void* data) {
    auto* self = static_cast<Connection*>(data);
    switch (Pa().context_get_state(context)) {
      case PA_CONTEXT_READY:
        // waiting is false when Stop came before the connection was up: the context then stays
        // connected and starts nothing.
        if (self->waiting) self->StartStream();
        break;
      case PA_CONTEXT_FAILED:
      case PA_CONTEXT_TERMINATED:
        self->Tell(kBroken);
        break;
      default:
        break;
    }
  }

  static void StreamState(pa_stream* stream, void* data) {
    auto* self = static_cast<Connection*>(data);
    switch (Pa().stream_get_state(stream)) {
      case PA_STREAM_READY:
        self->Tell(kStarted);
        break;
      case PA_STREAM_FAILED:
        self->Tell(kBroken);
        break;
      default:
        break;
    }
  }

  static void Writable(pa_stream* stream, std::size_t room, void* data) {
    auto* self = static_cast<Connection*>(data);
    const std::size_t total = self->samples.size() * sizeof(float);
    const std::size_t frameBytes = 2 * sizeof(float);
    // The smaller of what is asked for and what is left, cut to whole frames of 8 bytes: room for
    // 1004 with 4000 left gives 1000. written cannot pass total, so the unsigned difference does
    // not wrap.
    std::size_t bytes = std::min(room, total - self->written) / frameBytes * frameBytes;
    if (bytes > 0) {
      const auto* from = reinterpret_cast<const char*>(self->samples.data()) + self->written;
      // With no free function given the library copies the bytes, so samples may be replaced once
      // the stream has ended.
      if (Pa().stream_write(stream, from, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        self->Tell(kBroken);
        return;
      }
      self->written += bytes;
    }
    if (self->written == total) {
      // All of it is with the server: the drain tells when it has been heard.
      Pa().stream_set_write_callback(stream, nullptr, nullptr);
      // The write callback is gone by now, so a further request for data cannot ask for a second
      // drain. Letting go of the operation does not cancel it.
      pa_operation* drain = Pa().stream_drain(stream, &Connection::Drained, self);
      if (drain != nullptr) Pa().operation_unref(drain);
    }
  }

  static void Drained(pa_stream* drained, int success, void* data) {
    auto* self = static_cast<Connection*>(data);
    // A stream already ended for a newer sound tells nothing.
    if (drained != self->stream) return;
    self->Tell(success != 0 ? kEnded : kBroken);
  }
};

SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {
  watchdog.setSingleShot(true);
  connect(&watchdog, &QTimer::timeout, this, &SoundOutput::Fail);
}

SoundOutput::~SoundOutput() {
  Disconnect();
}

void SoundOutput::Play(std::vector<float> samples, int framesPerSecond) {
  Stop();
  // Checked after Stop: less than one frame, or a rate of zero or below, still silences the
  // earlier sound, and no signal follows.
  if (samples.size() < 2 || framesPerSecond <= 0) return;
  const auto frames = samples.size() / 2;
  // Two samples make a frame: 96000 samples at 48000 frames a second are 48000 frames, so 1000 ms.
  soundMs = static_cast<int>(frames * 1000 / static_cast<std::size_t>(framesPerSecond));
  if (connection) {
    // A connection the server has ended is made afresh.
    Pa().threaded_mainloop_lock(connection->loop);
    // A context still connecting counts as good and is kept; a failed or terminated one does not.
    const bool good = PA_CONTEXT_IS_GOOD(Pa().context_get_state(connection->context));
    // Unlocked before Disconnect, which waits for the library's thread to end: that thread may
    // need the lock to get there.
    Pa().threaded_mainloop_unlock(connection->loop);
    if (!good) Disconnect();
  }
  if (connection) {
    Pa().threaded_mainloop_lock(connection->loop);
    // Stop has ended the old stream, so no Writable reads the samples while they are replaced.
    connection->samples = std::move(samples);
    connection->written = 0;
    connection->rate = framesPerSecond;
    connection->generation = generation;
    if (Pa().context_get_state(connection->context) == PA_CONTEXT_READY) {
      connection->StartStream();
    } else {
      connection->waiting = true;
    }
    Pa().threaded_mainloop_unlock(connection->loop);
  } else if (!Connect(std::move(samples), framesPerSecond)) {
    // Emitted before Play returns, unlike failures that come as a Notice.
    emit Failed();
    return;
  }
  playing = true;
  watchdog.start(kAnswerWithinMs);
}

// Fills the Connection before its thread starts, so no lock is needed here. OpenPulse must come
// first, since Pa() relies on its success.
bool SoundOutput::Connect(std::vector<float> samples, int framesPerSecond) {
  if (OpenPulse() == nullptr) return false;
  auto made = std::make_unique<Connection>();
  made->owner = this;
  made->samples = std::move(samples);
  made->rate = framesPerSecond;
  made->generation = generation;
  made->waiting = true;
  made->loop = Pa().threaded_mainloop_new();
  if (made->loop == nullptr) return false;
  made->context = Pa().context_new(Pa().threaded_mainloop_get_api(made->loop), "Tarvelo");
  if (made->context != nullptr) {
    Pa().context_set_state_callback(made->context, &Connection::ContextState, made.get());
    // No server is started for the program: the desktop's is there, or there is none.
    if (Pa().context_connect(made->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        Pa().threaded_mainloop_start(made->loop) >= 0) {
      // Callbacks may already be running. They hold the Connection's own address, which moving the
      // unique_ptr does not change.
      connection = std::move(made);
      return true;
    }
    Pa().context_set_state_callback(made->context, nullptr, nullptr);
    Pa().context_unref(made->context);
  }
  // The context is released before the loop whose API it was made with.
  Pa().threaded_mainloop_free(made->loop);
  return false;
}

// Raising generation makes notices already queued out of date. The connection stays up, so the
// next Play need not connect again.
void SoundOutput::Stop() {
  watchdog.stop();
  playing = false;
  ++generation;
  if (!connection) return;
  Pa().threaded_mainloop_lock(connection->loop);
  connection->EndStream();
  connection->waiting = false;
  connection->generation = generation;
  Pa().threaded_mainloop_unlock(connection->loop);
}

void SoundOutput::Notice(int of, int what) {
  // If Play replaces sound 4, the count is 5 and a late notice stamped 4 is dropped. A connection
  // lost while nothing plays is dropped here too; the next Play finds its context no longer good.
  if (of != generation || !playing) return;
  switch (what) {
    // A sound of 1000 ms gets 4000 ms from here.
    case kStarted:
      // Heard from now on: it must end within its length and the server's answer.
      watchdog.start(soundMs + kAnswerWithinMs);
      break;
    case kEnded:
      // Stop comes before the signal, so a slot that calls Play from Finished keeps its new sound.
      Stop();
      emit Finished();
      break;
    default:
      Fail();
      break;
  }
}

// Reached from the watchdog or a broken notice. Stop clears playing and moves the count on, so a
// second failure of the same sound emits nothing more.
void SoundOutput::Fail() {
  Stop();
  Disconnect();
  emit Failed();
}

void SoundOutput::Disconnect() {
  if (!connection) return;
  // The thread ends first, so that no callback runs on what goes next.
  Pa().threaded_mainloop_stop(connection->loop);
  // No lock: the thread that shared these fields has ended.
  connection->EndStream();
  // Disconnecting changes the context's state; with the callback still set, ContextState would
  // report that as a break.
  Pa().context_set_state_callback(connection->context, nullptr, nullptr);
  Pa().context_disconnect(connection->context);
  Pa().context_unref(connection->context);
  Pa().threaded_mainloop_free(connection->loop);
  connection.reset();
}

}  // namespace tarvelo
