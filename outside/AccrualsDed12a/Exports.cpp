// AccrualsDed12a: the payroll product's accruals and deductions and the chooser of an accrual.
// Its book is the record file FileName + ".LXB" in the year's folder of the data folder: after
// the dictionary record one record an accrual or deduction, КОД its code, НАИМ its name.
#include "forms/common/ForeignBase.h"
#include "framework/modules/LxDll.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "outside/PayTotals/PayTotals.h"
#include "outside/common/CodeChoose.h"
#include "platform/prompt/Prompt.h"

namespace {

// The chooser over the book, Code selected when it is there; false when the user cancelled or
// the book cannot be read (after a box naming it).
bool AccrualChoose(const std::string &FileName, std::string &Code) {
  outside::TCodeRows rows;
  int current = -1;
  const bool read = TForeignBase(FileName).ForEach([&](TLxBase &r) {
    const std::string code = StrTrim(r.FieldGet("КОД", ""));
    if (code.empty())
      return true;
    if (code == StrTrim(Code))
      current = int(rows.size());
    rows.push_back({code, StrTrim(r.FieldGet("НАИМ", ""))});
    return true;
  });
  outside::WindowsPrepare();
  if (!read) {
    LogWrite(0, "AccrualsDed12a: нет файла \"" + FileName + "\"");
    MsgOKTextLast("Внимание!", "Отменить",
                  "\rНет справочника начислений и удержаний:\r\"" + FileName + "\"\r");
    return false;
  }
  const int chosen =
      outside::CodeChoose("Начисления и удержания", {"Код", "Наименование"}, rows, current);
  if (chosen < 0)
    return false;
  Code = rows[size_t(chosen)][0];
  return true;
}

} // namespace

OUTSIDE_MODULE_EXPORTS("AccrualsDed12a: ")
PAYTOTALS_TEXT_SETTER(PathAppSet, PathApp)
PAYTOTALS_TEXT_SETTER(PathDataSet, PathData)
PAYTOTALS_TEXT_SETTER(FileNameSet, FileName)
PAYTOTALS_NUMBER_SETTER(YearSet, Year)
PAYTOTALS_NUMBER_SETTER(MonthSet, Month)

// The code chosen, into the buffer that brought the current one.
LX_EXPORT TLxBool ExecuteNU(int32_t Index, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&] {
    const std::string name = paytotals::TextOf(Index, paytotals::TText::FileName);
    // The book's name comes from the caller: only a bare name names one.
    if (!Len || !LxDllNameBare(name))
      return TLxBool(0);
    const std::string file = paytotals::YearFileOf(Index, name + ".LXB");
    std::string code = outside::PlainText(Buf, *Len);
    if (file.empty() || !AccrualChoose(file, code))
      return TLxBool(0);
    return paytotals::TextAnswer(Buf, Len, code);
  });
}
static_assert(std::is_same_v<decltype(&ExecuteNU), TLxFuncCloneBuf>);
