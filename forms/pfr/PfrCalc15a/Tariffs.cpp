/*
 * Answers the tariffs command with a message listing the distinct section 2.1 codes found for the
 * form's year. The path comes from the host's globals and the year field, each person's code is
 * translated as of 1 January, and the result is shown without changing the form.
 */
#include "forms/pfr/PfrCalc15a/Tariffs.h"

#include "forms/common/FundsReaders.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace pfrcalc15a {

void Razdel2TariffsShow(TFormMain &F) {
  LogWrite(0, "Команда \"Тарифы...\"...");
  const THeadVarFss &g = F.Host.GlobalsAs<THeadVarFss>();
  const std::string year = TextOf(F.EditYear);
  // With an empty data root the name stays empty and takes the same branch as a missing file.
  const std::string file =
      g.PathVesk10Data.empty() ? std::string() : g.PathVesk10Data + year + "/DedUzav.LXB";
  if (file.empty() || !OsFileExists(file)) {
    MsgCancelTextLast("Внимание!", "Отмена", "\rНет Базы Данных программы \"Страхвес\"!\r");
    LogWrite(0, " Нет БД программы \"Страхвес\"");
  } else {
    // The year 2015 gives 20150101.
    const std::string date = StrTrim(year) + "0101";
    const auto rsvOf = LookupKept([&g, &date](const std::string &Code, std::string &Rsv) {
      return pfr::FindRsvOfTariff(g, date, Code, Rsv);
    });
    std::vector<std::string> codes;
    const bool read = TDedUzavFile(file).ForEachPerson([&](const TDedUzavPerson &P) {
      std::string rsv;
      // A code without a translation is skipped, and a repeated one is kept once, in the order of
      // first appearance.
      if (rsvOf(StrTrim(P.Tariff("01")), rsv) &&
          std::find(codes.begin(), codes.end(), rsv) == codes.end())
        codes.push_back(rsv);
      return true;
    });
    if (!read)
      // The file is there but cannot be read: an empty list would say it holds no tariff.
      MsgCancelTextLast("Внимание!", "Отмена", "\rНе удалось открыть файл:\r" + file + "\r");
    else {
      // Codes 01 and 52 become "01", "52": the separator goes in front of each code but the first.
      std::string list;
      for (const std::string &c : codes)
        list += (list.empty() ? "\"" : ", \"") + c + "\"";
      MsgOKTextLast("Сообщение", "OK",
                    "\rВ программе \"Страхвес\"\rимеются сведения для Разделов 2.1\rс кодами "
                    "тарифов: " +
                        list + ".\r");
    }
  }
  LogWrite(0, "Команда \"Тарифы...\" завершена");
}

} // namespace pfrcalc15a
