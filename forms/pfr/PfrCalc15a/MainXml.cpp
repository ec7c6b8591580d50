/*
 * Describes the 2015 exchange file as one edition object that the shared XML code works from.
 * XmlEdition builds it on the first call and returns the same object afterwards, so the file
 * command and TMainXml share identical settings. Section 1 is a flat list in writing order, where
 * an entry with a null row opens an element and the same name with an empty row closes it.
 */
#include "forms/pfr/PfrCalc15a/MainXml.h"

#include "forms/pfr/PfrCalc15a/FormMain.h"

namespace pfrcalc15a {

using B = pfr::TCalcXmlBlock1;

const pfr::TCalcXmlEdition &XmlEdition() {
  static const pfr::TCalcXmlEdition e = [] {
    // Amounts of sections 1 and 4 that read as zero are left out.
    pfr::TCalcXmlEdition r({.ZeroLeftOut = true,
                            .ActivityShare = "ДоляДоходовПоВидуЭД",
                            .Section5 = "Раздел5СведенияОВыплатахВпользуОбучающихся2014"});
    r.Document =
        "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_2015";
    r.Envelope = {.Program = "ТОЛМ: PFRCALC15A",
                  .Version = "2017.02.15",
                  .PackAttrs = pfr::PfrPackSingle,
                  .Xmlns = true,
                  .HeaderIndented = true,
                  .Declaration = XmlDeclFunds};
    // clang-format off
    r.Section1 = {
        B{"ОстатокЗадолженностиНаНачалоРасчетногоПериода", 6, "100"},
        B{"НачисленоСначалаРасчетногоПериода", 6, nullptr},
        B{"ВсегоСначалаРасчетногоПериода", 8, "110", false},
        B{"ПоследниеТриМесяца1", 8, "111", false},
        B{"ПоследниеТриМесяца2", 8, "112", false},
        B{"ПоследниеТриМесяца3", 8, "113", false},
        B{"ПоследниеТриМесяцаИтого", 8, "114", false},
        B{"НачисленоСначалаРасчетногоПериода", 6, ""},
        B{"ДоначисленоСначалаРасчетногоПериодаВсего", 6, "120"},
        B{"ДоначисленоСначалаРасчетногоПериодаПревышающие", 6, "121"},
        B{"ВсегоКуплате", 6, "130"},
        B{"УплаченоСначалаРасчетногоПериода", 6, nullptr},
        B{"ВсегоСначалаРасчетногоПериода", 8, "140"},
        B{"ПоследниеТриМесяца1", 8, "141"},
        B{"ПоследниеТриМесяца2", 8, "142"},
        B{"ПоследниеТриМесяца3", 8, "143"},
        B{"ПоследниеТриМесяцаИтого", 8, "144"},
        B{"УплаченоСначалаРасчетногоПериода", 6, ""},
        B{"ОстатокЗадолженностиНаКонецРасчетногоПериода", 6, "150"},
    };
    // clang-format on
    r.Pension21 = "НаОбязательноеПенсионноеСтрахование";
    // The second value is the code written and the third the form row read. They part after 212:
    // code 213 reads row 214, 214 reads 215 and 215 reads 216, so row 213 is not read by this
    // list.
    r.Medical21 = {
        {"СуммаВыплатИвознаграждений", "210", "210"},
        {"НеПодлежащиеОбложению", "211", "211"},
        {"СуммаРасходовПринимаемыхКвычету", "212", "212"},
        {"БазаДляНачисленияСтраховыхВзносовНаОМС", "213", "214"},
        {"НачисленоНаОМС", "214", "215"},
        {"КоличествоФЛвсего", "215", "216", true},
    };
    r.Section3 = "Раздел3РасчетНаПравоПримененияПониженногоТарифа2015";
    r.Blocks3 = {pfr::CalcXmlBlockIT()};
    // The loop variable is a non-const reference so that std::move can hand the block over; a
    // const one would be copied. These blocks follow the IT block, in the order pushed.
    for (pfr::TCalcXmlBlock3 &b : pfr::CalcXmlBlocksUSN())
      r.Blocks3.push_back(std::move(b));
    r.Section4 = "Раздел4";
    return r;
  }();
  return e;
}

TMainXml::TMainXml(TFormMain &Main, const std::string &Folder)
    : TCalcXml(Main, XmlEdition(), Folder) {}

void BitBtnFileClick(TFormMain &Main) { pfr::CalcFileClick(Main, XmlEdition()); }

} // namespace pfrcalc15a
