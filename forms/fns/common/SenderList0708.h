#pragma once
// The form-description and sender lists of the 2007 and 2008 declarations on the older
// organisations catalogue: their rows as tables, the sender kind's row kinds, the document
// identifier from the payer's numbers, and the hooks the window answers (the quarter chosen,
// the payer's numbers changed).
#include "forms/fns/common/OlderDeclEdit.h"

#include <functional>
#include <string>

namespace fns {

enum TSender0708Row {
  f7Type = 0,
  f7Office = 1,
  f7OfficeName = 2,
  f7OrgName = 3,
  f7Surname = 4,
  f7Name = 5,
  f7Patronymic = 6,
  f7INN = 7,
  f7KPP = 8,
  f7OGRN = 9,
  f7OKVED = 10,
  f7SenderSurname = 11,
  f7SenderName = 12,
  f7SenderPatronymic = 13,
  f7SenderJob = 14,
  f7SenderTel = 15,
  f7SenderMail = 16,
  f7HeadSurname = 17,
  f7HeadName = 18,
  f7HeadPatronymic = 19,
  f7Tel = 23,
  f7AgentSurname = 24,
  f7AgentName = 25,
  f7AgentPatronymic = 26,
  f7AgentDoc = 27,
  f7OfficeTo = 28,
};

// The sender; KppKind is the KPP row's kind for an organisation (22, or 2 in the 2007 form).
class TEFColLi_Sender0708 : public TEFColLi_OlderSender {
public:
  TEFColLi_Sender0708(QWidget *Panel, TD060Form &Owner, int KppKind);
  const int KppKind;
  // Rows and their values from Record, then the kind and office reactions.
  void RowsLoad(TLxBInfo &Record) override;
  void RowsSave(TLxBInfo &Record) const override;
  void ValueEditEnd(int Col, int Row) override;
};

enum TDesc0708Row {
  d7Number = 0,
  d7Date = 1,
  d7Kind = 2,
  d7Correction = 3,
  d7Period = 4,
  d7Quarter = 5,
  d7FormatFrom = 11,
  d7FormatTo = 12,
  d7FileId = 13,
  d7DocId = 14,
  d7Count = 19,
  d7Program = 20,
};

// What the two years' descriptions differ in.
struct TDesc0708Edition {
  const char *FormatFrom; // "20.09.2007"
  const char *Program;    // "ТОЛМ: ImputedDecl08a (2011.10.04)"
  const char *Format;     // "3.00005"
  // The format's end date as a constant the list shows at every load and saves but never reads
  // (2004, 2006); none, the date is the user's as stored.
  const char *FormatTo;
  // The constant end date can be typed over for the file of the same run (2004); read-only
  // (2006). Without a constant the stored date is always typed (2007, 2008).
  bool FormatToTyped;
  const char *Quarter; // "01"
  // The indicators' count as a constant.
  const char *Count;
  // Row 6 of the edition's own (2004: the place of submission) in place of the separator.
  const kit::TListRow *Place;
  // The separator stands for the place of submission, which it never holds: its key goes on
  // every save (2006).
  const char *SeparatorKey;
};

// The card's getters of the 2007 and 2008 senders: the offices when answered, the payer's INN,
// the sender's, the representative's and, for an organisation, the head's persons, the kind and
// the names by it, OKVED; the document number into Description's NumberRow.
std::vector<TFirmRow> Sender0708FirmRows(kit::TEFColLi_Rows &Description, int NumberRow);

class TEFColLi_Desc0708 : public TEFColLi_D060 {
public:
  // Sender: a list whose rows 7 and 8 are the payer's INN and KPP.
  TEFColLi_Desc0708(QWidget *Panel, TD060Form &Owner, const TDesc0708Edition &Edition,
                    const kit::TEFColLi_Rows &Sender);
  const TDesc0708Edition &Edition;
  const kit::TEFColLi_Rows &Sender;
  // The reporting year the document identifier carries.
  std::string Year;
  // A quarter chosen (1 to 4, or what the row reads as): the sheets' months follow.
  std::function<void(int Quarter)> OnQuarter;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
  // The quarter row as a number; an emptied row reads as its default "01".
  int Quarter() const;
};

} // namespace fns
