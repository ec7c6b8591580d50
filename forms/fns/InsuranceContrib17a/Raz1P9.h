#pragma once
// The editor of one appendix 9 person: a foreign citizen staying temporarily, with the
// numbers, the citizenship from the address directory's country list and the payments.
#include "forms/common/ModuleHold.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QPushButton;

namespace insurancecontrib17a {

class TFormRaz1P9 : public TLxFormMain {
public:
  TFormRaz1P9(kit::THost &Host, QWidget *Owner = nullptr);
  ~TFormRaz1P9() override;

  // The entry in the order of its keys (R1P9F ... R1P9sY).
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> ValuesGet();
  bool Run();
  void ButtonCitizenClick();
  void CitizenShow();
  void Totals();
  // The checks of "Сохранить"; true when the editor may close.
  bool BitBtnOKClick();

  TLxFieldRows Fields;
  QPushButton *ButtonCitizen;
  kit::TModuleHold<TDllAddrDir08a> AddrDir;
};

} // namespace insurancecontrib17a
