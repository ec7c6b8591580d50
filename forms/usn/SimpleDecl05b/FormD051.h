#pragma once
// The window of the 2005 simplified tax declaration: the family's window with five lists, the
// sender, the form description, Section 1, Section 2 and Section 2.1; nothing is checked
// before saving.
#include "forms/usn/SimpleDecl05b/Sections.h"
#include "forms/usn/common/UsnFormOlder.h"

namespace simpledecl05b {

extern const usn::TOlderListsEdition Lists;

class TFormD051 : public usn::TFormOlderUsn {
public:
  TFormD051(kit::THost &Host, TD060Use &Use, TDocValues &Values);
  ~TFormD051() override;

  std::unique_ptr<usn::TEFColLi_D060_1> List1;
  std::unique_ptr<TEFColLi_D051_2> List2;
  std::unique_ptr<TEFColLi_D051_21> List21;
  std::unique_ptr<usn::TEFColLi_D060_0> List0;

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // The lists' values the flat file writes.
  usn::TOlderFileValues FileValues() const;
  // The declaration printed from the lists' values.
  bool DocumentPrint();
};

// The window over the host's opened record.
bool D051Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace simpledecl05b
