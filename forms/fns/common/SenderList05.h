#pragma once
// The sender list of the 2004 to 2006 declarations on the older organisations catalogue: the
// payer (an organisation or an entrepreneur, each with its own registration number), the
// person who sends the file, the head and the chief accountant, the two tax offices; the
// sender kind decides which rows are open.
#include "forms/fns/common/OlderDeclEdit.h"

namespace fns {

enum TSender05Row {
  f5Type = 0,
  f5Office = 1,
  f5OfficeName = 2,
  f5OrgName = 3,
  f5Surname = 4,
  f5Name = 5,
  f5Patronymic = 6,
  f5INN = 7,
  f5KPP = 8,
  f5OGRN = 9,
  f5OGRNIP = 10,
  f5SenderSurname = 11,
  f5SenderName = 12,
  f5SenderPatronymic = 13,
  f5SenderJob = 14,
  f5SenderTel = 15,
  f5SenderMail = 16,
  f5HeadSurname = 17,
  f5HeadName = 18,
  f5HeadPatronymic = 19,
  f5AccountantSurname = 20,
  f5AccountantName = 21,
  f5AccountantPatronymic = 22,
  // The office the declaration goes to; in the 2006 list the taxpayer's telephone comes first.
  f5OfficeTo = 23,
};

class TEFColLi_Sender05 : public TEFColLi_OlderSender {
public:
  TEFColLi_Sender05(QWidget *Panel, TD060Form &Owner);
  // Rows and their values from Record, then the kind and office reactions.
  void RowsLoad(TLxBInfo &Record) override;
  void RowsSave(TLxBInfo &Record) const override;
  void ValueEditEnd(int Col, int Row) override;
  // The row of the office the declaration goes to.
  int OfficeToRow() const;

protected:
  // TaxpayerTel: a row of the taxpayer's telephone before the office, following the sender's.
  TEFColLi_Sender05(QWidget *Panel, TD060Form &Owner, bool TaxpayerTel);
  const bool TaxpayerTel;
};

// The card's getters of the 2005 and 2006 senders: the payer's INN, an organisation's name, KPP
// and OGRN, an entrepreneur's names and OGRNIP, the kind; the document number into Description's
// NumberRow.
std::vector<TFirmRow> Sender05FirmRows(kit::TEFColLi_Rows &Description, int NumberRow);

} // namespace fns
