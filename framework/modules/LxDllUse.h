#pragma once
// One use of another module for a step of work: the load check with the missing-module box,
// Alarm, the work, and Retreat however the work ends. Every place that activates a module for
// a step goes through it, so none can forget the Retreat or the box.
#include "framework/modules/LxDll.h"

#include <functional>

// The load check of a use, for steps that hand a module its values before they activate it:
// true when Dll is loaded; a missing one shows its box unless Quiet.
bool LxDllReady(TLxDll *Dll, bool Quiet = false);

// A module held active for as long as the object lives. Active() is false when the module
// is missing (its box was shown) or refused its Alarm; then nothing is retreated.
class TLxDllUse {
public:
  // Quiet: a missing module is passed over without its box.
  explicit TLxDllUse(TLxDll *Dll, bool Quiet = false);
  ~TLxDllUse();
  TLxDllUse(const TLxDllUse &) = delete;
  TLxDllUse &operator=(const TLxDllUse &) = delete;

  bool Active() const { return FActive; }
  explicit operator bool() const { return FActive; }

private:
  TLxDll *FDll;
  bool FActive = false;
};

// Runs Work with the module active. False, without running Work, when the module is missing
// or refuses its Alarm. An error that Work raises passes on to the caller after the Retreat.
bool LxDllUse(TLxDll *Dll, const std::function<void()> &Work);
