#pragma once
// The questionnaire ADV-1: one card a questionnaire in the document's Pachki.LXB, its field
// dictionary and word forms (TKardUse, shared by the plug-in), and the value rules that the
// editor, the prints and the exchange files share.
#include "forms/common/DbfUse.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxBUseIt.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace adv1 {

// A questionnaire's values by field code, as a writer or print reads them from its card.
using TQuestionnaire = std::map<std::string, std::string>;
// The value of Key; empty when the card has none.
std::string QValue(const TQuestionnaire &Card, const std::string &Key);
// The registration ("") or actual ("П") address of the card.
TAddressParts QAddress(const TQuestionnaire &Card, const std::string &Prefix);

struct TQuestionnaireField {
  const char *Key, *Caption;
};
// The dictionary of a questionnaire card, in the order of record 1.
extern const std::vector<TQuestionnaireField> QuestionnaireFields;

class TKardUse : public TLxBUseIt {
public:
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  std::string CodeKeyGet(int32_t kind) override;
  // ФАМ, ИМЯ and ОТЧ joined by single blanks, empty parts keeping theirs.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

// The plug-in's one questionnaire store: the first alarm makes it, the last retreat frees it
// (a retreat without an alarm does nothing).
TKardUse *KardUseAlarm();
void KardUseRetreat();
TKardUse *KardUse();

// The sex index of ComboBoxSex (0 male, 1 female) a patronymic gives, trimmed: "ИЧ" or
// "ОГЛЫ" at its end male, "НА" or "КЫЗЫ" female; any other ending keeps Current.
int32_t SexOfPatronymic(const std::string &Patronymic, int32_t Current);
// "М" when ПОЛ reads as the integer 0 (empty and non-numeric too), "Ж" otherwise.
std::string SexLetter(const std::string &Pol);

// The series split at its first "-", else at its first blank; the parts keep their blanks.
struct TSeriesParts {
  std::string First, Second;
};
TSeriesParts SeriesSplit(const std::string &Series);

// ЗПЛ, or the report date where ЗПЛ is later (compared as texts); YYYYMMDD.
std::string FillDateYMD(const std::string &Zpl, const std::string &ReportYMD);

// The document kind and its name for the code ДОК: "01" the passport, "21" the passport of
// Russia, any other "ПРОЧЕЕ" named by the table of document kinds (empty without a row; no
// lookup without a table).
struct TDocKind {
  std::string Kind, Name;
};
TDocKind DocKindOf(const std::string &Code, TDBF_Use *Documents);

// The Russian passport's form: series "99 99" (two groups of two digits around one blank)
// and number "999999".
bool PassportFormOk(const std::string &Series, const std::string &Number);

// The most questionnaires a pack and its files hold.
inline constexpr int32_t PackDocumentsMax = 200;

} // namespace adv1
