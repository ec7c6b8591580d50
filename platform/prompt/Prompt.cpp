/*
 * Packs a message routine's arguments into one TPromptCall and gets its answer from an installed
 * handler or, failing that, from a default that needs no user. The Msg routines go through Show to
 * PromptShow, which makes that choice at the moment of the call. Handler and pump are held in two
 * function-local statics, so a box shown before the setters have run gets the default answer.
 */
#include "platform/prompt/Prompt.h"

#include <chrono>
#include <thread>

namespace {
// Built on first use, so a handler can be installed even during static initialisation.
TPromptHandler &Handler() {
  static TPromptHandler h;
  return h;
}
TMessagePump &Pump() {
  static TMessagePump p;
  return p;
}

int Show(TPromptButtons buttons, const std::string &caption, const std::string &text,
         const std::string &b1, const std::string &b2, int interval = 0, int autoResult = 0) {
  TPromptCall call;
  call.Buttons = buttons;
  call.Caption = caption;
  call.Text = text;
  call.Button1 = b1;
  call.Button2 = b2;
  call.IntervalMs = interval;
  call.AutoResult = autoResult;
  return PromptShow(call);
}
} // namespace

void PromptHandlerSet(TPromptHandler handler) { Handler() = std::move(handler); }

// Picks the answer that declines where the box has one: YesNo gives mrNo (7), RetryAbort gives
// mrAbort (3). A lone OK button leaves just mrOK.
int PromptGivingUpResult(const TPromptCall &call) {
  switch (call.Buttons) {
  case TPromptButtons::OK:
    return mrOK;
  case TPromptButtons::Cancel:
  case TPromptButtons::OKCancel:
    return mrCancel;
  case TPromptButtons::YesNo:
    return mrNo;
  case TPromptButtons::RetryAbort:
    return mrAbort;
  }
  // Reached when Buttons holds a value outside the enumeration.
  return mrCancel;
}

int PromptShow(const TPromptCall &call) {
  // An installed handler gets the interval too and must do the timing itself; the wait below is
  // skipped.
  if (Handler())
    return Handler()(call);
  if (call.IntervalMs > 0) {
    // The steady clock keeps the wait independent of changes to the system time.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(call.IntervalMs);
    while (std::chrono::steady_clock::now() < until) {
      ProcessMessages();
      // Sleeps in short slices so messages are still pumped: an interval of 50 takes about three
      // 20 ms sleeps and may overrun slightly, while 5 sleeps 5 ms.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min(call.IntervalMs, 20)));
    }
    return call.AutoResult;
  }
  return PromptGivingUpResult(call);
}

void ProcessMessagesHandlerSet(TMessagePump pump) { Pump() = std::move(pump); }

void ProcessMessages() {
  // Calling an empty std::function would throw.
  if (Pump())
    Pump()();
}

int MsgOK(const std::string &Caption, const std::string &Text, const std::string &OKCaption) {
  return Show(TPromptButtons::OK, Caption, Text, OKCaption, {});
}
// The TextLast forms differ just in argument order; all are strings, so the compiler won't notice
// a mix-up.
int MsgOKTextLast(const std::string &Caption, const std::string &OKCaption,
                  const std::string &Text) {
  return Show(TPromptButtons::OK, Caption, Text, OKCaption, {});
}
int MsgCancel(const std::string &Caption, const std::string &Text,
              const std::string &CancelCaption) {
  return Show(TPromptButtons::Cancel, Caption, Text, CancelCaption, {});
}
int MsgCancelTextLast(const std::string &Caption, const std::string &CancelCaption,
                      const std::string &Text) {
  return Show(TPromptButtons::Cancel, Caption, Text, CancelCaption, {});
}
int MsgOKCancel(const std::string &Caption, const std::string &Text, const std::string &OKCaption,
                const std::string &CancelCaption) {
  return Show(TPromptButtons::OKCancel, Caption, Text, OKCaption, CancelCaption);
}
int MsgOKCancelTextLast(const std::string &Caption, const std::string &OKCaption,
                        const std::string &CancelCaption, const std::string &Text) {
  return Show(TPromptButtons::OKCancel, Caption, Text, OKCaption, CancelCaption);
}
int MsgYesNo(const std::string &Caption, const std::string &Text, const std::string &YesCaption,
             const std::string &NoCaption) {
  return Show(TPromptButtons::YesNo, Caption, Text, YesCaption, NoCaption);
}
int MsgYesNoTextLast(const std::string &Caption, const std::string &YesCaption,
                     const std::string &NoCaption, const std::string &Text) {
  return Show(TPromptButtons::YesNo, Caption, Text, YesCaption, NoCaption);
}
int MsgRetryAbort(const std::string &Caption, const std::string &Text,
                  const std::string &RetryCaption, const std::string &AbortCaption) {
  return Show(TPromptButtons::RetryAbort, Caption, Text, RetryCaption, AbortCaption);
}
// With no handler, an IntervalMs of 0 or less ignores AutoResult and returns mrAbort at once.
int MsgRetryAbortTimed(const std::string &Caption, const std::string &Text,
                       const std::string &RetryCaption, const std::string &AbortCaption,
                       int IntervalMs, int AutoResult) {
  return Show(TPromptButtons::RetryAbort, Caption, Text, RetryCaption, AbortCaption, IntervalMs,
              AutoResult);
}
