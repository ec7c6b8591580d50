/*
 * Drives a calculation window without a user: the fixture builds the window on a shared host, a
 * test fills its fields and lists, and the boxes that open are answered by handlers queued in
 * advance. Passing gives a window that the check accepts, from which a test departs by its own
 * changes. Shown has to be called before the code that opens a box, once per box and in the order
 * they appear. The host outlives the single test, while the window, its settings and its start
 * values belong to the fixture object.
 */
#pragma once
// A calculation window of PfrFarmCalc10a through the kit's host of the test program, loaded
// from an empty card with the register's values of a 2010 calculation.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc10a/Edition.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <memory>

namespace pfrfarmcalc10a::test {

// The host is made on the first call and kept until the program ends. Edition is handed the
// function, not its result: calling FormHost here would re-enter the initialisation of its own
// static, which is undefined.
inline kit::THost &FormHost() {
  static kit::THost host(Edition(FormHost));
  return host;
}

class TFormFixture : public TKitFixture {
protected:
  TFormFixture() {
    HostGlobalsSet(FormHost().Globals(), Job);
    LxMsgInstall();
    // The start values go by position, the third being the year, so an entry left blank still has
    // to keep its place.
    Values = {"РСВ-2", "", "2010", "", "0", "20110210", "1"};
    Form = std::make_unique<pfrfarm::TFarmMain>(FormHost(), Edition10a(), Ini, Values);
    TLxBase empty;
    Form->ValuesLoad(empty);
  }
  void Put(const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      Form->TextPut(name, text);
  }
  // The registration address: Khimki, Moscow region, 3 Mira street, flat 15.
  void KhimkiPut() {
    // Emptied first, so that parts set earlier do not stay among those listed below.
    Form->Address = {};
    // Each number is an index into Address. A name and its kind take neighbouring places, such as
    // 10 and 11 for the town or 16 and 17 for the street.
    const std::pair<size_t, const char *> parts[] = {{2, "141400"}, {4, "Московская"}, {5, "обл"},
                                                     {10, "Химки"}, {11, "г"},         {16, "Мира"},
                                                     {17, "ул"},    {18, "3"},         {20, "15"}};
    for (const auto &[part, text] : parts)
      Form->Address[part] = text;
  }
  // The next box's text (a message box) or lines (a list window), closed with Answer.
  void Shown(std::vector<std::string> &Into, int Answer = mrOK) {
    // This queues a handler and opens nothing itself. Into is held by reference and must live
    // until the box has closed.
    User().Then([&Into, Answer](QDialog *d) {
      // The cast gives null for a dialog that is not the list window, and the text is then read as
      // a message box's.
      if (auto *info = qobject_cast<TFormLxInfo *>(d))
        Into.push_back(QtToCp(info->MemoMain->toPlainText()));
      else
        Into.push_back(BoxText(d));
      // Ends the dialog with Answer as its result, as if the user had pressed that button; the
      // text has been taken by then.
      d->done(Answer);
    });
  }

  // Members are destroyed in reverse order, so with Form declared last the window goes before the
  // settings and values it was built from.
  TLxIni Ini;
  TDocValues Values;
  std::unique_ptr<pfrfarm::TFarmMain> Form;
};

// The last four columns are the sums of the whole year 2010 for a birth in 1970, the first being
// 4330 * 14 / 100 * 12 = 7274.40. A change to the birth year or the dates would call for new sums.
inline const TRowStore::TRow Member = {"Петров",  "Петр",     "Петрович", "112-233-445 95",
                                       "1970",    "20100101", "20101231", "7274.40",
                                       "3117.60", "571.56",   "1039.20"};

// A window filled so that the check passes: the payer signs, one member, no periods.
inline void Passing(pfrfarm::TFarmMain &F) {
  // EditNumber has to equal the number of member rows, here the one added below. The four sums are
  // blanked because an earlier case may have left amounts there.
  const std::pair<const char *, const char *> title[] = {{"EditNumPFR", "087-001-000123"},
                                                         {"EditPach", "00001"},
                                                         {"EditNumKorrect", "000"},
                                                         {"EditYear", "2010"},
                                                         {"EditNamePlatF", "Иванов"},
                                                         {"EditNamePlatI", "Иван"},
                                                         {"EditNamePlatO", "Иванович"},
                                                         {"EditNumTFOMS", "45000123"},
                                                         {"EditOGRNIP", "304500116000157"},
                                                         {"EditSNILS", "112-233-445 95"},
                                                         {"EditNumTel", "495-1234567"},
                                                         {"EditINN", "500100732259"},
                                                         {"EditOKATO", "46228501000"},
                                                         {"EditOKVED", "01.11"},
                                                         {"EditYearBorn", "1960"},
                                                         {"EditNumber", "1"},
                                                         {"EditPage", "4"},
                                                         {"EditList", "0"},
                                                         {"EditNamePlat0", "Иванов"},
                                                         {"EditNamePlat1", "Иван"},
                                                         {"EditNamePlat2", "Иванович"},
                                                         {"EditDatePlat", "10.02.2011"},
                                                         {"EditSN", ""},
                                                         {"EditNN", ""},
                                                         {"EditSU", ""},
                                                         {"EditNU", ""}};
  for (const auto &[name, text] : title)
    F.TextPut(name, text);
  static_cast<QComboBox *>(F.Control("ComboBoxPlat"))->setCurrentIndex(0);
  // Both lists are cleared so that a repeated call ends with the same single member; a period left
  // over would bring up the box about sections 2.1 and 2.2.
  F.List(ListPeriods).Store().Clear();
  F.List(ListMembers).Store().Clear();
  F.List(ListMembers).Store().Add(Member);
}

} // namespace pfrfarmcalc10a::test
