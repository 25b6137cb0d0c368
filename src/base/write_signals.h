// Signals around writing files: a failed write is reported rather than ending the process, and a
// named temporary file goes with a process that is asked to end while the file exists.
#pragma once

#include <signal.h>

#include <string>

namespace ruvo {

// Ignores SIGPIPE and SIGXFSZ for the whole process. A reader that closes a pipe early, or the
// file-size limit, then makes write() fail with EPIPE or EFBIG, which the writer reports and after
// which it removes its temporary file, instead of ending the process without a word. Call it once at
// the start of a program that writes files or pipes.
void IgnoreWriteSignals();

// Holds SIGTERM, SIGHUP and SIGINT back while it lives, so that a temporary file is made and
// registered (or renamed and forgotten) as one step.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// While it lives, SIGTERM, SIGHUP and SIGINT remove the file `name` of the folder `folderFd` before
// the process ends as the signal asks. Only signals still at their default action are taken over;
// their earlier actions come back with the destructor. One file at a time (the programs write one file
// at a time): a guard made while another lives covers nothing.
class RemoveOnTerminationSignal {
 public:
  RemoveOnTerminationSignal(int folderFd, const std::string& name);
  ~RemoveOnTerminationSignal();
  RemoveOnTerminationSignal(const RemoveOnTerminationSignal&) = delete;
  RemoveOnTerminationSignal& operator=(const RemoveOnTerminationSignal&) = delete;

 private:
  static constexpr int kSignalCount = 3;
  bool armed_ = false;
  bool taken_[kSignalCount] = {};
  struct sigaction previous_[kSignalCount] = {};
};

}  // namespace ruvo
