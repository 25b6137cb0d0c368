// Ignoring the signals of failed writes, and removing a temporary file on a termination signal.
#include "base/write_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace ruvo {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// What the handler removes. Written only while no guard is armed, read by the handler only while one is.
volatile std::sig_atomic_t g_armed = 0;
int g_folderFd = -1;
char g_name[NAME_MAX + 1];

void RemoveTemporaryAndEnd(int signal) {
  if (g_armed) ::unlinkat(g_folderFd, g_name, 0);
  // SA_RESETHAND has put the default action back: the signal ends the process as it would have.
  ::raise(signal);
}

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kTerminationSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void IgnoreWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignalsHeld::TerminationSignalsHeld() {
  const sigset_t set = TerminationSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TerminationSignalsHeld::~TerminationSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

RemoveOnTerminationSignal::RemoveOnTerminationSignal(int folderFd, const std::string& name) {
  if (g_armed || name.size() > NAME_MAX) return;
  std::memcpy(g_name, name.c_str(), name.size() + 1);
  g_folderFd = folderFd;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_armed = 1;
  armed_ = true;

  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndEnd;
  action.sa_mask = TerminationSet();
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < kSignalCount; ++i) {
    // A signal the program ignores or handles itself stays as the program set it.
    if (::sigaction(kTerminationSignals[i], nullptr, &previous_[i]) != 0) continue;
    if ((previous_[i].sa_flags & SA_SIGINFO) != 0 || previous_[i].sa_handler != SIG_DFL) continue;
    taken_[i] = ::sigaction(kTerminationSignals[i], &action, nullptr) == 0;
  }
}

RemoveOnTerminationSignal::~RemoveOnTerminationSignal() {
  if (!armed_) return;
  for (int i = 0; i < kSignalCount; ++i) {
    if (taken_[i]) ::sigaction(kTerminationSignals[i], &previous_[i], nullptr);
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_armed = 0;
}

}  // namespace ruvo
