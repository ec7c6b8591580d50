#pragma once
// The protocol window of an import from the payroll product into the certificate list: the
// persons chosen in the personnel product's picker are run one at a time, the window showing
// each step, with a cancel honoured between persons. It writes no file, and it closes only
// once the run has ended.
#include "framework/output/EFFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFormPeop;
class TLxBInfo;
struct TFormPeopDescriptor;

namespace ndfl2 {

// How the imports' people picker names the personnel program: its descriptor (none: the
// income certificates' own) and the program in the log lines around it.
struct TPickerRow {
  TFormPeopDescriptor (*Descriptor)();
  const char *LogName;
};
// The income certificates' own picker, the personnel program named "Сотрин".
inline constexpr TPickerRow PickerSotrin = {.Descriptor = nullptr, .LogName = "Сотрина"};

class TFormP050;
class TI050Use;
class TP050Editor;

class TFormImpProtocol : public TFormEFFile {
public:
  TFormImpProtocol(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params, const char *Name);
  // Over persons chosen elsewhere than in the personnel picker (none then).
  TFormImpProtocol(TFormP050 &ListWindow, const std::vector<std::string> &Codes, TI050Use &Params,
                   const char *Name);

  TFormP050 &ListWindow;
  TFormPeop *Picker;
  // The chosen persons' codes (not owned).
  const std::vector<std::string> &Codes;
  TI050Use &Params;
  // The picker's check box: a person without income still gets a certificate.
  bool NoIncomeLoad = false;
  bool Finished = true, AbortRequested = false, Cancellable = true;
  // What the last run did.
  int32_t Added = 0, NotAdded = 0;

  void FormCloseQuery(bool &CanClose) override;
  void BitBtnCancelClick() override;
  // The list's refresh timer is off while the window is shown.
  int ModalShow() override;
  void ProgressReset() override;

protected:
  // A protocol line.
  void Show(const std::string &Line);
  // The cancel button becomes the run's, and back.
  // CanCancel: the close button reads "Отменить" while the persons run and stops them between
  // two persons; else it stays the protocol's close button, which waits for the run's end.
  void RunBegin(bool CanCancel);
  void RunEnd();
  // Every chosen person through Person (his position from 0), the progress shown and a cancel
  // honoured before and after each.
  void PersonsRun(const std::function<void(size_t)> &Person);
  // The three closing lines: the run's outcome between two rules of 44 "=".
  void Closing(const std::function<void(const std::string &)> &Say);
  // The certificate of the person in Record, numbered Number, added through Editor by the
  // list's job from its import sources, which are cleared; Number moves on whether or not the
  // certificate could be written, and one that could not says so.
  void CertificateAdd(TLxBInfo &Record, TP050Editor &Editor, int32_t &Number,
                      const std::function<void(const std::string &)> &Say);
};

} // namespace ndfl2
