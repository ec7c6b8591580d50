/*
 * Describes the 2013 form's exchange file as data and leaves reading the window and writing the
 * file to the shared early XML code. XmlEdition starts from the common early description, replaces
 * or extends its tables with those above, and keeps the single result. Both the writer window and
 * the button handler use that same description.
 */
#include "forms/pfr/PfrCalc13a/MainXml.h"

#include "forms/pfr/PfrCalc13a/FormMain.h"

namespace pfrcalc13a {

namespace {

// The five contributions of a section 1 row by column.
const std::pair<const char *, const char *> Columns1[] = {
    {"ОПСстраховаяЧасть", "3"},          {"ОПСнакопительнаяЧасть", "4"},
    {"ОПСстраховаяЧастьПоДопТар1", "5"}, {"ОПСстраховаяЧастьПоДопТар2", "6"},
    {"СтраховыеВзносыОМС", "7"},
};

// Section 2.1: the pension rows after those by age group; rows 260, 261 count persons.
const pfr::TCalcXmlRowBlock Pension2013[] = {
    {"БазаДляНачисленияСтраховыхВзносовНаОПСстраховая", "240", "240"},
    {"БазаДляНачисленияСтраховыхВзносовНаОПСнакопительная", "241", "241"},
    {"НачисленоНаОПСстраховая", "250", "250"},
    {"НачисленоНаОПСнакопительная", "251", "251"},
    {"НачисленоНаОПСсСуммПревышающих", "252", "252"},
    {"КоличествоФЛпоТарифу", "260", "260", true},
    {"КоличествоФЛпоКоторымБазаПревысилаПредел", "261", "261", true},
};
// Section 4: element and list key of the six amounts.
const std::pair<const char *, const char *> Amounts4[] = {
    {"ОПСстраховаяЧасть", "R4_ПФс"},
    {"ОПСстраховаяЧастьСвышеПределаБазы", "R4_ПФс568000"},
    {"ОПСнакопительнаяЧасть", "R4_ПФн"},
    {"ОПСстраховаяЧастьПоДопТар1", "R4_ПФч1"},
    {"ОПСстраховаяЧастьПоДопТар2", "R4_ПФч2"},
    {"СтраховыеВзносыОМС", "R4_ОМС"},
};
} // namespace

const pfr::TCalcXmlEarlyEdition &XmlEdition() {
  static const pfr::TCalcXmlEarlyEdition e = [] {
    // Every amount of section 1 is written, a zero one too.
    pfr::TCalcXmlEarlyEdition r =
        pfr::CalcXmlEditionEarly({.ZeroLeftOut = false,
                                  .ActivityShare = "ДоляДохода",
                                  .Section5 = "Раздел5СведенияОВыплатахВпользуОбучающихся"});
    // A reference, not a copy: what is set through x lands in the r that is returned.
    pfr::TCalcXmlEdition &x = r.Xml;
    x.Document = "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_СВ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_"
                 "ФЛ_НАЧИНАЯ_С_2013_ГОДА";
    x.Envelope = {.Program = "ТОЛМ: PFRCALC13A",
                  .Version = "2014.03.31",
                  .PackAttrs = pfr::PfrPackSingle,
                  .Xmlns = false,
                  .HeaderIndented = false,
                  .Declaration = XmlDeclFunds};
    x.Section1 = pfr::CalcXmlSection1Early("2013", true);
    // assign replaces whatever column table the common description brought, whereas the pension
    // rows below are appended to the existing ones, so their order in the table is common rows
    // first.
    r.Columns1.assign(std::begin(Columns1), std::end(Columns1));
    r.Section2 = "Раздел2РасчетПоТарифуДопТарифу";
    r.Block2 = "Раздел2_1_РасчетСВпоТарифу";
    r.Pension2.insert(r.Pension2.end(), std::begin(Pension2013), std::end(Pension2013));
    // The keys "R22ok" and "R22s", "R23ok" and "R23s" are also the ones the print uses for
    // sections 2.2 and 2.3; a renamed key has to change in both places.
    r.Additional2 = {{"R22ok", "Раздел2_2_РасчетСВпоДопТарифуЧ_1", "R22s", 1},
                     {"R23ok", "Раздел2_3_РасчетСВпоДопТарифуЧ_2", "R23s", 2}};
    r.Basis4 = "ОснованиеДляДоначисленияСВ";
    r.Sums4 = "СуммаДоначисленныхСтраховыхВзносов";
    // The same six keys in the same order as the amount columns of the printed section 4.
    r.Amounts4.assign(std::begin(Amounts4), std::end(Amounts4));
    return r;
  }();
  return e;
}

// The description is a function-local static, so it outlives every window constructed over it.
TSpisXml::TSpisXml(TFormMain &Main, const std::string &Folder)
    : TCalcXmlEarly(Main, XmlEdition(), Folder) {}

void BitBtnFileClick(TFormMain &Main) { pfr::CalcFileClick(Main, XmlEdition()); }

} // namespace pfrcalc13a
