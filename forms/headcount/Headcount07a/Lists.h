#pragma once
// The three field lists of the headcount return: the sender, the service part and the
// indicators, their rows as tables, what an edit of one row does to the others and the XML
// file identifier built from them.
#include "forms/common/FileId.h"
#include "forms/common/RowList.h"
#include "framework/output/EFColLi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLxBInfo;

namespace headcount07a {

// Rows of the sender list.
enum TSenderRow : int {
  fType = 0, // "1" an organisation, "2" an entrepreneur
  fOfficeCode = 1,
  fOfficeName = 2,
  fOrgName = 3,
  fSurname = 4,
  fName = 5,
  fPatronymic = 6,
  fINN = 7,
  fKPP = 8,
  fSenderSurname = 9,
  fSenderName = 10,
  fSenderPatronymic = 11,
  fSenderJob = 12,
  fSenderTel = 13,
  fSenderMail = 14,
  fHeadSurname = 15,
  fHeadName = 16,
  fHeadPatronymic = 17,
  fAgentType = 18, // "1" an organisation, "2" a person
  fAgentFirm = 19,
  fAgentSurname = 20,
  fAgentName = 21,
  fAgentPatronymic = 22,
  fAgentDoc = 23,
  fOfficeTo = 24,
  fAgentInName = 25, // "1": the representative's numbers name the file
  fAgentINN = 26,
  fAgentKPP = 27,
  fRows = 28,
};
// Rows of the service-part list.
enum TServiceRow : int {
  sProgram = 0,
  sFileId = 1,
  sDocId = 2,
  sInfoType = 3,
  sFormat = 4,
  sKnd = 5,
  sFormName = 6,
  sDocCount = 7,
  sDate = 8,
};
// Rows of the indicators list.
enum TIndicatorRow : int { iDate = 0, iHeadcount = 1 };

using THeadRow = kit::TListRow;
extern const std::vector<THeadRow> SenderRows, ServiceRows, IndicatorRows;

// The values of the three lists as the file and the print read them.
struct TReportValues {
  std::vector<std::string> S, F, I;
};

class TLists;

// A list of the report window: an edit begun makes the window's document changed and takes
// the Cancel key away from the window until it ends.
class TEFColLi_Main : public kit::TEFColLi_Rows {
public:
  TEFColLi_Main(QWidget *Panel, TLists &Lists);
  void ValueEditEnd(int Col, int Row) override;

protected:
  TLists &Lists;
};

class TEFColLi_Main_F : public TEFColLi_Main {
public:
  using TEFColLi_Main::TEFColLi_Main;
  void ValueEditEnd(int Col, int Row) override;
};

class TEFColLi_Main_0 : public TEFColLi_Main {
public:
  using TEFColLi_Main::TEFColLi_Main;
  void ValueEditEnd(int Col, int Row) override;
};

class TEFColLi_Main_1 : public TEFColLi_Main {
public:
  using TEFColLi_Main::TEFColLi_Main;
};

// The rules of the file identifier of this return.
extern const TFileIdRules SrchisRules;

class TLists {
public:
  TLists(QWidget *PanelFirm, QWidget *PanelForm, QWidget *PanelPart1);
  ~TLists();

  std::unique_ptr<TEFColLi_Main_F> F;
  std::unique_ptr<TEFColLi_Main_0> S;
  std::unique_ptr<TEFColLi_Main_1> I;

  // The document's year, for the indicators' date.
  std::string Year;
  // The older shape of the file identifier, without the intermediate office.
  bool Old = false;
  // The GUID that names the file, made anew at each load.
  std::string FileGuid;
  // The window's part of an edit: begun (the document changed, Cancel off) and ended.
  std::function<void()> OnEditBegin, OnEditEnd;

  // The lists from the record (none: nothing), each row's hooks run as a load needs.
  void LoadFields(TLxBInfo *Record);
  void SaveFields(TLxBInfo *Record) const;
  // The file identifier from the lists.
  TFileId FileIdMake() const;
  TReportValues Values() const;
};

} // namespace headcount07a
