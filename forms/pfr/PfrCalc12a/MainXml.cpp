/*
 * Builds the table that drives the 2012 exchange file: it starts from the family's early edition
 * and overrides what differs in 2012. The file button and the writer window both take this one
 * table from XmlEdition, so a change here reaches both. The element names and row codes in the
 * arrays go into the table as they stand.
 */
#include "forms/pfr/PfrCalc12a/MainXml.h"

#include "forms/pfr/PfrCalc12a/FormMain.h"

namespace pfrcalc12a {

namespace {

// The three contributions of a section 1 row by column.
const std::pair<const char *, const char *> Columns1[] = {
    {"ОПСстраховаяЧасть", "3"},
    {"ОПСнакопительнаяЧасть", "4"},
    {"СтраховыеВзносыОМС", "5"},
};

// Section 2: the pension rows after those by age group, the bases by age; row 260 counts
// persons.
const pfr::TCalcXmlRowBlock Pension2012[] = {
    {"БазаДляНачисленияСтраховыхВзносовНаОПС_1966старше", "240", "240"},
    {"БазаДляНачисленияСтраховыхВзносовНаОПС_1967моложе", "241", "241"},
    {"НачисленоНаОПСстраховая", "250", "250"},
    {"НачисленоНаОПСнакопительная", "251", "251"},
    {"НачисленоНаОПСсСуммПревышающих", "252", "252"},
    {"КоличествоФЛпоКоторымБазаПревысилаПредел", "260", "260", true},
};
// Section 4: element and list key of the three amounts.
const std::pair<const char *, const char *> Amounts4[] = {
    {"ОПСстраховаяЧасть", "R4_ПФс"},
    {"ОПСнакопительнаяЧасть", "R4_ПФн"},
    {"СтраховыеВзносыОМС", "R4_ОМС"},
};

} // namespace

// Built once, on the first call, and kept until the program ends, so the references handed out
// stay valid.
const pfr::TCalcXmlEarlyEdition &XmlEdition() {
  static const pfr::TCalcXmlEarlyEdition e = [] {
    // Every amount of section 1 is written, a zero one too.
    pfr::TCalcXmlEarlyEdition r =
        pfr::CalcXmlEditionEarly({.ZeroLeftOut = false,
                                  .ActivityShare = "ДоляДохода",
                                  .Section5 = "Раздел5СведенияОВыплатахВпользуОбучающихся"});
    // A reference into r, so the settings made through x are part of the record returned.
    pfr::TCalcXmlEdition &x = r.Xml;
    x.Document = "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_СВ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_"
                 "ФЛ_НАЧИНАЯ_С_2012_ГОДА";
    x.Envelope = {.Program = "ТОЛМ: PFRCALC12A",
                  .Version = "2013.03.29",
                  .PackAttrs = pfr::PfrPackSingle,
                  .Xmlns = false,
                  .HeaderIndented = false,
                  .Declaration = XmlDeclFunds};
    x.Section1 = pfr::CalcXmlSection1Early("2012", false);
    // Renames the family's first section 3 block and leaves the rest as they are; this relies on
    // the list not being empty and on 3.1 standing first in it.
    x.Blocks3.front().Name = "Раздел3_1_СведенияДляПримененияПониженногоТарифа_ФЛ_Инвалиду";
    // Columns1 and Amounts4 replace whatever the family put there. Pension2 below is appended to
    // instead: the family's rows stay and the six of 2012 follow, where an assign would drop the
    // earlier ones.
    r.Columns1.assign(std::begin(Columns1), std::end(Columns1));
    r.Block2 = "Раздел2РасчетПоТарифу";
    r.Block2Level = 4;
    r.Pension2.insert(r.Pension2.end(), std::begin(Pension2012), std::end(Pension2012));
    r.Certificates31 = false;
    r.Amounts4.assign(std::begin(Amounts4), std::end(Amounts4));
    return r;
  }();
  return e;
}

TSpisXml::TSpisXml(TFormMain &Main, const std::string &Folder)
    : TCalcXmlEarly(Main, XmlEdition(), Folder) {}

void BitBtnFileClick(TFormMain &Main) { pfr::CalcFileClick(Main, XmlEdition()); }

} // namespace pfrcalc12a
