#pragma once
// The ten message routines and "process pending messages", free of any window library so
// that the storage engine can ask the user things. The window layer installs the real message
// box as their implementation; tests install a scripted user. With none installed, a timed
// box waits its interval and answers its automatic result (programs sharing a file keep
// retrying), and every other box answers its giving-up result.
#include <functional>
#include <string>

// Modal results of the platform.
enum : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrYes = 6, mrNo = 7 };

enum class TPromptButtons { OK, Cancel, OKCancel, YesNo, RetryAbort };

struct TPromptCall {
  TPromptButtons Buttons = TPromptButtons::OK;
  std::string Caption, Text;
  std::string Button1, Button2; // captions, first and second button
  int IntervalMs = 0;           // auto-press interval, 0 for none
  int AutoResult = 0;           // result the auto-press puts into effect
};

using TPromptHandler = std::function<int(const TPromptCall &)>;
// Installs the implementation of the boxes of this module; an empty one restores the default.
void PromptHandlerSet(TPromptHandler handler);
// The answer a box gets when nobody can answer it (the default implementation's rule).
int PromptGivingUpResult(const TPromptCall &call);
// Shows a box through the installed implementation.
int PromptShow(const TPromptCall &call);

using TMessagePump = std::function<void()>;
void ProcessMessagesHandlerSet(TMessagePump pump);
// Lets the window layer process pending messages; nothing without one.
void ProcessMessages();

int MsgOK(const std::string &Caption, const std::string &Text, const std::string &OKCaption);
int MsgOKTextLast(const std::string &Caption, const std::string &OKCaption,
                  const std::string &Text);
int MsgCancel(const std::string &Caption, const std::string &Text,
              const std::string &CancelCaption);
int MsgCancelTextLast(const std::string &Caption, const std::string &CancelCaption,
                      const std::string &Text);
int MsgOKCancel(const std::string &Caption, const std::string &Text, const std::string &OKCaption,
                const std::string &CancelCaption);
int MsgOKCancelTextLast(const std::string &Caption, const std::string &OKCaption,
                        const std::string &CancelCaption, const std::string &Text);
int MsgYesNo(const std::string &Caption, const std::string &Text, const std::string &YesCaption,
             const std::string &NoCaption);
int MsgYesNoTextLast(const std::string &Caption, const std::string &YesCaption,
                     const std::string &NoCaption, const std::string &Text);
int MsgRetryAbort(const std::string &Caption, const std::string &Text,
                  const std::string &RetryCaption, const std::string &AbortCaption);
int MsgRetryAbortTimed(const std::string &Caption, const std::string &Text,
                       const std::string &RetryCaption, const std::string &AbortCaption,
                       int IntervalMs, int AutoResult);
