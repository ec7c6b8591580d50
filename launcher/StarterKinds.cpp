#include "launcher/StarterKinds.h"

#include "framework/modules/DllKinds10a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxLog.h"

namespace tolm {

// Code, name, module and its parameter, organisations module and its parameter, change module
// and its parameter, folder pattern, year, period, status, document name, valid from and to,
// official name, comment. The receipts' pattern is two levels deep, so that their templates
// file lands in the data folder.
const std::vector<TStarterKind> StarterKinds = {
    {"Receipts09a", "Квитанция ПД (налог)", "Receipts09a.dll", "", "Orgs08a.dll", "", "", "",
     "KVIT\\K", "2016", "", "", "Квитанция", "", "",
     "Извещение и квитанция на уплату налога (форма ПД (налог))", ""},
    {"Headcount07a", "Среднесписочная численность (2007)", "Headcount07a.dll", "", "Orgs08a.dll",
     "", "", "", "SRED\\S", "2016", "", "", "Среднесписочная численность", "20070101", "",
     "Сведения о среднесписочной численности работников за предшествующий календарный год", ""},
    // The income and expense book: both editions change kinds through the 2017 module.
    {"SimpleBook17a", "УСН Книга учета доходов и расходов (2017)", "SimpleBook17a.dll", "",
     "Orgs08a.dll", "", "SimpleBook17a.dll", "", "KUDR17\\K", "2017", "", "",
     "Книга учета доходов и расходов", "20170101", "",
     "Книга учета доходов и расходов организаций и индивидуальных предпринимателей, "
     "применяющих упрощенную систему налогообложения",
     ""},
    {"SimpleBook13a", "УСН Книга учета доходов и расходов (2013)", "SimpleBook13a.dll", "",
     "Orgs08a.dll", "", "SimpleBook17a.dll", "", "KUDR13\\K", "2016", "", "",
     "Книга учета доходов и расходов", "20130101", "20171231",
     "Книга учета доходов и расходов организаций и индивидуальных предпринимателей, "
     "применяющих упрощенную систему налогообложения",
     ""},
    // The monthly SZV-M report: the 2016 edition is converted by the 2017 plug-in.
    {"MonthlyRecords17a", "СЗВ-М (2017)", "MonthlyRecords17a.dll", "", "Orgs08a.dll", "",
     "MonthlyRecords17a.dll", "", "SZVM\\M", "2017", "01", "1", "СЗВ-М", "20160401", "",
     "Сведения о застрахованных лицах (форма СЗВ-М)", ""},
    {"MonthlyRecords16a", "СЗВ-М (2016)", "MonthlyRecords16a.dll", "", "Orgs08a.dll", "",
     "MonthlyRecords17a.dll", "", "SZVM16\\M", "2016", "04", "1", "СЗВ-М", "20160401", "20161231",
     "Сведения о застрахованных лицах (форма СЗВ-М)", ""},
    // The yearly SZV-STAZH report with its ODV-1 statement; it converts no kind.
    {"ServiceRecords17a", "СЗВ-СТАЖ (2017)", "ServiceRecords17a.dll", "", "Orgs08a.dll", "", "", "",
     "SZVSTAZH\\S", "2017", "0", "0", "СЗВ-СТАЖ", "20170101", "",
     "Сведения о страховом стаже застрахованных лиц (форма СЗВ-СТАЖ)", ""},
    // The DSV-3 register: both editions change kinds through the 2016 module.
    {"ExtraContrib16a", "ДСВ-3 (2016)", "ExtraContrib16a.dll", "", "Orgs08a.dll", "",
     "ExtraContrib16a.dll", "", "PFR\\DSV3_", "2016", "", "", "ДСВ-3", "", "",
     "Реестр застрахованных лиц, за которых перечислены дополнительные страховые взносы на "
     "накопительную пенсию и уплачены взносы работодателя (форма ДСВ-3)",
     ""},
    {"ExtraContrib13a", "ДСВ-3 (2011)", "ExtraContrib13a.dll", "", "Orgs08a.dll", "",
     "ExtraContrib16a.dll", "", "PFR\\DSV3_", "2016", "", "", "ДСВ-3", "", "",
     "Реестр застрахованных лиц, за которых перечислены дополнительные страховые взносы на "
     "накопительную часть трудовой пенсии и уплачены взносы работодателя (форма ДСВ-3)",
     ""},
    // The personal records of 2013: packs of SZV-6 forms with the ADV-6-2 inventory.
    {"PersRecords64_13a", "СЗВ-6-4, СЗВ-6-1/6-2, АДВ-6-2 (2013)", "PersRecords64_13a.dll", "",
     "Orgs08a.dll", "", "PersRecords64_13a.dll", "", "PFR\\SZV64_", "2013", "03", "", "", "", "",
     "", ""},
    // The SZV-6-1 and 6-2 records of the 2010 form; the 2013 records' module takes them over.
    {"PersRecords6_10a", "СЗВ-6-1, СЗВ-6-2, АДВ-6-2 (2010-2012)", "PersRecords6_10a.dll", "",
     "Orgs08a.dll", "", "PersRecords64_13a.dll", "", "PFR\\SZV6_", "2012", "12", "", "", "", "", "",
     ""},
    // The SZV-6-3 records of 2010 to 2012: packs with the ADV-6-4 inventory.
    {"PersRecords63_11a", "СЗВ-6-3, АДВ-6-4 (2010-2012)", "PersRecords63_11a.dll", "",
     "Orgs08a.dll", "", "", "", "PFR\\SZV63_", "2012", "12", "", "", "", "", "", ""},
    // The questionnaires of insured persons: the older generation, bound to Orgs07a.
    {"PersQuestionnaire06a", "АДВ-1 (анкеты застрахованных лиц)", "PersQuestionnaire06a.dll", "",
     "Orgs07a.dll", "", "", "", "PFR\\ADV1_", "2016", "", "", "АДВ-1", "", "",
     "Анкета застрахованного лица (форма АДВ-1)", ""},
    // The SZV-4 packs with the ADV-11 statement: the older generation, bound to Orgs07a.
    {"PersRecords4_06a", "СЗВ-4, АДВ-11 (по 2009 год)", "PersRecords4_06a.dll", "", "Orgs07a.dll",
     "", "", "", "PFR\\SZV4_", "2009", "", "", "СЗВ-4", "", "",
     "Индивидуальные сведения о страховом стаже и начисленных страховых взносах (формы СЗВ-4-1, "
     "СЗВ-4-2) и ведомость АДВ-11",
     ""},
    {"IncomeCalc16a", "6-НДФЛ (форма 2016 г.)", "IncomeCalc16a.dll", "", "Orgs08a.dll", "", "", "",
     "NDFL6\\N", "2017", "21", "0", "6-НДФЛ", "20160101", "20171231",
     "Расчет сумм налога на доходы физических лиц, исчисленных и удержанных налоговым агентом "
     "(форма 6-НДФЛ)",
     ""},
    {"InsuranceContrib17a", "Расчет по страховым взносам (2017)", "InsuranceContrib17a.dll", "",
     "Orgs08a.dll", "", "", "", "RSV\\R17a", "2017", "21", "0", "Расчет по страховым взносам",
     "20170101", "20181231", "Расчет по страховым взносам",
     "Приказ ФНС России от 10.10.2016 № ММВ-7-11/551@"},
    {"FssCalc17b", "4-ФСС (форма 2017.07)", "FssCalc17b.dll", "", "Orgs08a.dll", "",
     "FssCalc17b.dll", "", "FSS4\\F17b", "2017", "09", "0", "4-ФСС", "20170701", "20181231",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование от несчастных случаев на производстве и профессиональных заболеваний, а "
     "также по расходам на выплату страхового обеспечения (форма 4-ФСС)",
     "Приказ ФСС России от 07.06.2017 №275"},
    {"FssCalc17a", "4-ФСС (форма 2017)", "FssCalc17a.dll", "", "Orgs08a.dll", "", "FssCalc17b.dll",
     "", "FSS4\\F17a", "2017", "06", "0", "4-ФСС", "20170101", "20170630",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование от несчастных случаев на производстве и профессиональных заболеваний, а "
     "также по расходам на выплату страхового обеспечения (форма 4-ФСС)",
     "Приказ ФСС России от 26.09.2016 №381"},
    {"FssCalc16b", "4-ФСС (форма 2016.07)", "FssCalc16b.dll", "", "Orgs08a.dll", "",
     "FssCalc17a.dll", "", "FSS4\\F16b", "2016", "09", "0", "4-ФСС", "20160701", "20161231",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование на случай временной нетрудоспособности и в связи с материнством и по "
     "обязательному социальному страхованию от несчастных случаев на производстве и "
     "профессиональных заболеваний, а также по расходам на выплату страхового обеспечения "
     "(форма 4-ФСС)",
     "Приказ ФСС России от 26.02.2015 №59 (ред. от 04.07.2016 №260)"},
    {"FssCalc16a", "4-ФСС (форма 2016)", "FssCalc16a.dll", "", "Orgs08a.dll", "", "FssCalc16b.dll",
     "", "FSS4\\F16a", "2016", "03", "0", "4-ФСС", "20160101", "20160630",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование на случай временной нетрудоспособности и в связи с материнством и по "
     "обязательному социальному страхованию от несчастных случаев на производстве и "
     "профессиональных заболеваний, а также по расходам на выплату страхового обеспечения "
     "(форма 4-ФСС)",
     "Приказ ФСС России от 26.02.2015 №59 (ред. от 25.02.2016 №54)"},
    {"FssCalc15a", "4-ФСС (форма 2015)", "FssCalc15a.dll", "", "Orgs08a.dll", "", "FssCalc16a.dll",
     "", "FSS4\\F15a", "2015", "03", "0", "4-ФСС", "20150101", "20151231",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование на случай временной нетрудоспособности и в связи с материнством и по "
     "обязательному социальному страхованию от несчастных случаев на производстве и "
     "профессиональных заболеваний, а также по расходам на выплату страхового обеспечения "
     "(форма 4-ФСС)",
     "Приказ ФСС России от 26.02.2015 №59"},
    {"FssCalc14a", "4-ФСС (форма 2014)", "FssCalc14a.dll", "", "Orgs08a.dll", "", "FssCalc15a.dll",
     "", "FSS4\\F14a", "2014", "03", "0", "4-ФСС", "20140101", "20141231",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование на случай временной нетрудоспособности и в связи с материнством и по "
     "обязательному социальному страхованию от несчастных случаев на производстве и "
     "профессиональных заболеваний, а также по расходам на выплату страхового обеспечения "
     "(форма 4-ФСС)",
     "Приказ Минтруда России от 19.03.2013 №107н (ред. от 11.02.2014 №94н)"},
    {"FssCalc13a", "4-ФСС (форма 2013)", "FssCalc13a.dll", "", "Orgs08a.dll", "", "FssCalc14a.dll",
     "", "FSS4\\F13a", "2013", "06", "0", "4-ФСС", "20130401", "20131231",
     "Расчет по начисленным и уплаченным страховым взносам на обязательное социальное "
     "страхование на случай временной нетрудоспособности и в связи с материнством и по "
     "обязательному социальному страхованию от несчастных случаев на производстве и "
     "профессиональных заболеваний, а также по расходам на выплату страхового обеспечения "
     "(форма 4-ФСС)",
     "Приказ Минтруда России от 19.03.2013 №107н"},
    // The 2017 certificates are their own change module: the register loads it to change the
    // kind of a document.
    {"IncomeCert17a", "Справки 2-НДФЛ (2017)", "IncomeCert17a.dll", "", "Orgs08a.dll", "",
     "IncomeCert17a.dll", "", "NDFL2\\N17a", "2017", "", "", "2-НДФЛ", "20170101", "",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 30.10.2015 №ММВ-7-11/485@ (в ред. Приказа ФНС России от 17.01.2018 "
     "№ММВ-7-11/19@)"},
    // The 2015 certificates change kinds through the 2017 module, which offers the 2017 and
    // 2013 kinds for them.
    {"IncomeCert15a", "Справки 2-НДФЛ (2015)", "IncomeCert15a.dll", "", "Orgs08a.dll", "",
     "IncomeCert17a.dll", "", "NDFL2\\N15a", "2016", "", "", "2-НДФЛ", "20150101", "20171231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 30.10.2015 №ММВ-7-11/485@"},
    // The 2013 certificates change kinds through the 2015 module, which offers the 2015 and
    // 2011 kinds for them.
    {"IncomeCert13a", "Справки 2-НДФЛ (2013)", "IncomeCert13a.dll", "", "Orgs08a.dll", "",
     "IncomeCert15a.dll", "", "NDFL2\\N13a", "2014", "", "", "2-НДФЛ", "20130101", "20141231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 17.11.2010 №ММВ-7-3/611@ (в ред. Приказов ФНС России от 06.12.2011 "
     "№ММВ-7-3/909@, от 14.11.2013 №ММВ-7-3/501@)"},
    // The 2011 certificates change kinds through the 2013 module, which offers the 2013 and
    // 2010 kinds for them.
    {"IncomeCert11a", "Справки 2-НДФЛ (2011)", "IncomeCert11a.dll", "", "Orgs08a.dll", "",
     "IncomeCert13a.dll", "", "NDFL2\\N11a", "2012", "", "", "2-НДФЛ", "20110101", "20131231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 17.11.2010 №ММВ-7-3/611@ (в ред. Приказа ФНС РФ от 06.12.2011 "
     "№ММВ-7-3/909@)"},
    // The 2010 certificates change kinds through the 2011 module, which offers the 2011 and
    // 2006 kinds for them.
    {"IncomeCert10a", "Справки 2-НДФЛ (2010)", "IncomeCert10a.dll", "", "Orgs08a.dll", "",
     "IncomeCert11a.dll", "", "NDFL2\\N10a", "2010", "", "", "2-НДФЛ", "20100101", "20101231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 17.11.2010 №ММВ-7-3/611@"},
    // The 2006 certificates are turned into 2010 ones by the 2010 module; they change none.
    {"IncomeCert06a", "Справки 2-НДФЛ (2006)", "IncomeCert06a.dll", "", "Orgs08a.dll", "",
     "IncomeCert10a.dll", "", "NDFL2\\N06a", "2009", "", "", "2-НДФЛ", "20060101", "20091231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 13.10.2006 № САЭ-3-04/706@"},
    // The 2005 certificates work with the older organisations module and change no kind.
    {"IncomeCert05a", "Справки 2-НДФЛ (2005)", "IncomeCert05a.dll", "", "Orgs07a.dll", "", "", "",
     "NDFL2\\N05a", "2005", "", "", "2-НДФЛ", "20050101", "20051231",
     "Справка о доходах физического лица (форма 2-НДФЛ)",
     "Приказ ФНС России от 25.11.2005 № САЭ-3-04/616@"},
    // The imputed income tax declarations change kinds through the 2018 module, which offers
    // both neighbours of the 2017 form.
    {"ImputedDecl17a", "ЕНВД (форма 2017 г.)", "ImputedDecl17a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl18a.dll", "", "ENVD17\\E", "2017", "21", "0", "Декларация ЕНВД", "20170101",
     "20180930",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl18a", "ЕНВД (форма 2018 г.)", "ImputedDecl18a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl18a.dll", "", "ENVD18\\E", "2018", "23", "0", "Декларация ЕНВД", "20180701", "",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    // The 2012 and 2013 forms: their documents change kinds through the next newer module.
    {"ImputedDecl12a", "ЕНВД (форма 2012 г.)", "ImputedDecl12a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl13a.dll", "", "ENVD12\\E", "2012", "21", "0", "Декларация ЕНВД", "20120101",
     "20131231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl13a", "ЕНВД (форма 2013 г.)", "ImputedDecl13a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl15a.dll", "", "ENVD13\\E", "2013", "21", "0", "Декларация ЕНВД", "20130101",
     "20141231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    // The 2007 to 2010 forms on the older organisations catalogue; each changes kinds through
    // the next newer module.
    {"ImputedDecl10a", "ЕНВД (форма 2010 г.)", "ImputedDecl10a.dll", "", "Orgs07a.dll", "",
     "ImputedDecl12a.dll", "", "ENVD10\\E", "2010", "21", "0", "Декларация ЕНВД", "20100101",
     "20111231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl09a", "ЕНВД (форма 2009 г.)", "ImputedDecl09a.dll", "", "Orgs07a.dll", "",
     "ImputedDecl10a.dll", "", "ENVD09\\E", "2009", "21", "0", "Декларация ЕНВД", "20090101",
     "20091231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl08a", "ЕНВД (форма 2008 г.)", "ImputedDecl08a.dll", "", "Orgs07a.dll", "",
     "ImputedDecl09a.dll", "", "ENVD08\\E", "2008", "3: 01", "1", "Декларация ЕНВД", "20080101",
     "20081231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl07a", "ЕНВД (форма 2007 г.)", "ImputedDecl07a.dll", "", "Orgs07a.dll", "",
     "ImputedDecl08a.dll", "", "ENVD07\\E", "2007", "3: 01", "1", "Декларация ЕНВД", "20070101",
     "20071231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl06a", "ЕНВД (форма 2006 г.)", "ImputedDecl06a.dll", "", "Orgs07a.dll", "",
     "ImputedDecl07a.dll", "", "ENVD06\\E", "2006", "3: 01", "1", "Декларация ЕНВД", "20060101",
     "20061231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl04c", "ЕНВД (форма 2004 г., 4 квартал)", "ImputedDecl04c.dll", "", "Orgs07a.dll",
     "", "", "", "ENVD04\\E", "2004", "3: 04", "1", "Декларация ЕНВД", "20041001", "20051231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    // The 2015 and 2016 forms change kinds through the next newer module.
    {"ImputedDecl15a", "ЕНВД (форма 2015 г.)", "ImputedDecl15a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl16a.dll", "", "ENVD15\\E", "2015", "21", "0", "Декларация ЕНВД", "20150101",
     "20151231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    {"ImputedDecl16a", "ЕНВД (форма 2016 г.)", "ImputedDecl16a.dll", "", "Orgs08a.dll", "",
     "ImputedDecl17a.dll", "", "ENVD16\\E", "2016", "21", "0", "Декларация ЕНВД", "20160101",
     "20161231",
     "Налоговая декларация по единому налогу на вмененный доход для отдельных видов "
     "деятельности",
     ""},
    // The simplified tax declarations: the 2015 module changes documents of the 2014 and 2015
    // kinds (its list is the larger).
    {"SimpleDecl15a", "УСН Декларация (2015) (5.05)", "SimpleDecl15a.dll", "", "Orgs08a.dll", "",
     "SimpleDecl15a.dll", "", "USN15\\D", "2016", "34", "0", "Декларация УСН", "20150101", "",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    {"SimpleDecl14a", "УСН Декларация (2014) (5.04)", "SimpleDecl14a.dll", "", "Orgs08a.dll", "",
     "SimpleDecl15a.dll", "", "USN14\\D", "2014", "34", "0", "Декларация УСН", "20140101",
     "20141231",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    {"SimpleDecl13a", "УСН Декларация (2013) (5.03)", "SimpleDecl13a.dll", "", "Orgs08a.dll", "",
     "SimpleDecl14a.dll", "", "USN13\\D", "2013", "34", "0", "Декларация УСН", "20090101",
     "20141231",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    // The older simplified tax declarations on Orgs07a: the 2007 module changes 2006 and 2007
    // documents.
    {"SimpleDecl07a", "УСН Декларация (2007) (3.00004)", "SimpleDecl07a.dll", "", "Orgs07a.dll", "",
     "SimpleDecl07a.dll", "", "USN07\\D", "2007", "0", "1", "Декларация УСН", "20070101",
     "20081231",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    {"SimpleDecl06a", "УСН Декларация (2006) (3.00003)", "SimpleDecl06a.dll", "", "Orgs07a.dll", "",
     "SimpleDecl07a.dll", "", "USN06\\D", "2006", "0", "1", "Декларация УСН", "20060101",
     "20061231",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    // The 2005 form changes no kind.
    {"SimpleDecl05b", "УСН Декларация (2005) (3.00002)", "SimpleDecl05b.dll", "", "Orgs07a.dll", "",
     "", "", "USN05\\D", "2005", "0", "1", "Декларация УСН", "20050101", "20051231",
     "Налоговая декларация по налогу, уплачиваемому в связи с применением упрощенной системы "
     "налогообложения",
     ""},
    // The agricultural tax declarations: the 2015 module changes documents of the 2014 and
    // 2015 kinds (its list is the larger), the 2014 module those of the 2013 kind.
    {"AgriDecl15a", "ЕСХН Декларация (2015) (5.04)", "AgriDecl15a.dll", "", "Orgs08a.dll", "",
     "AgriDecl15a.dll", "", "ESHN15\\D", "2016", "34", "0", "Декларация ЕСХН", "20150101", "",
     "Налоговая декларация по единому сельскохозяйственному налогу", ""},
    {"AgriDecl14a", "ЕСХН Декларация (2014) (5.03)", "AgriDecl14a.dll", "", "Orgs08a.dll", "",
     "AgriDecl15a.dll", "", "ESHN14\\D", "2014", "34", "0", "Декларация ЕСХН", "20140101",
     "20141231", "Налоговая декларация по единому сельскохозяйственному налогу", ""},
    {"AgriDecl13a", "ЕСХН Декларация (2013) (5.02)", "AgriDecl13a.dll", "", "Orgs08a.dll", "",
     "AgriDecl14a.dll", "", "ESHN13\\D", "2013", "34", "0", "Декларация ЕСХН", "20090101",
     "20141231", "Налоговая декларация по единому сельскохозяйственному налогу", ""},
    // The RSV-1 calculation of the 2015 form; it converts documents of the 2014 form.
    {"PfrCalc15a", "ПФР Расчет (РСВ-1 ПФР) (2015)", "PfrCalc15a.dll", "", "Orgs08a.dll", "",
     "PfrCalc15a.dll", "", "PFR\\RSV15_", "2016", "12", "0", "РСВ-1", "20150101", "20161231",
     "Форма РСВ-1 ПФР", ""},
    // The RSV-2 calculation of farm heads of the 2015 form; it converts documents of the 2012
    // form.
    {"PfrFarmCalc15a", "ПФР Расчет (РСВ-2 ПФР) (2015)", "PfrFarmCalc15a.dll", "", "Orgs08a.dll", "",
     "PfrFarmCalc15a.dll", "", "PFR\\RSV2_15_", "2016", "", "0", "РСВ-2", "20150101", "20161231",
     "Форма РСВ-2 ПФР", ""},
    // The RSV-1 calculation of the 2014 form; the 2015 form's module converts its documents.
    {"PfrCalc14a", "ПФР Расчет (РСВ-1 ПФР) (2014)", "PfrCalc14a.dll", "", "Orgs08a.dll", "",
     "PfrCalc15a.dll", "", "PFR\\RSV14_", "2014", "12", "0", "РСВ-1", "20140101", "20150331",
     "Форма РСВ-1 ПФР", ""},
    // The RSV-2 calculation of farm heads of the 2012 form; the 2015 form's module converts its
    // documents.
    {"PfrFarmCalc12a", "ПФР Расчет (РСВ-2 ПФР) (2012)", "PfrFarmCalc12a.dll", "", "Orgs08a.dll", "",
     "PfrFarmCalc15a.dll", "", "PFR\\RSV2_12_", "2014", "", "0", "РСВ-2", "20120101", "20141231",
     "Форма РСВ-2 ПФР", ""},
    // The RSV-1 calculation of the 2013 form; the 2014 form's module converts its documents.
    {"PfrCalc13a", "ПФР Расчет (РСВ-1 ПФР) (2013)", "PfrCalc13a.dll", "", "Orgs08a.dll", "",
     "PfrCalc14a.dll", "", "PFR\\RSV13_", "2013", "12", "0", "РСВ-1", "20130101", "20131231",
     "Форма РСВ-1 ПФР", ""},
    // The RSV-2 calculation of farm heads of the 2010 form; no newer module converts it.
    {"PfrFarmCalc10a", "ПФР Расчет (РСВ-2 ПФР) (2010)", "PfrFarmCalc10a.dll", "", "Orgs08a.dll", "",
     "", "", "PFR\\RSV2_10_", "2011", "", "0", "РСВ-2", "20100101", "20111231", "Форма РСВ-2 ПФР",
     ""}, // The RSV-1 calculation of the 2012 form; the 2013 form's module converts its documents.
    {"PfrCalc12a", "ПФР Расчет (РСВ-1 ПФР) (2012)", "PfrCalc12a.dll", "", "Orgs08a.dll", "",
     "PfrCalc13a.dll", "", "PFR\\RSV12_", "2012", "12", "0", "РСВ-1", "20120101", "20121231",
     "Форма РСВ-1 ПФР", ""},
    // The RSV-1 calculation of the 2010 form; the 2012 form's module converts its documents.
    {"PfrCalc10a", "ПФР Расчет (РСВ-1 ПФР) (2010-2011)", "PfrCalc10a.dll", "", "Orgs08a.dll", "",
     "PfrCalc12a.dll", "", "PFR\\RSV10_", "2011", "12", "0", "РСВ-1", "20100101", "20111231",
     "Форма РСВ-1 ПФР", ""},
};

namespace {

// The card values in the order of KindCardKeys; year, period, status and number are shown for
// editing.
TKindCardValues ValuesOf(const TStarterKind &k) {
  return {k.Name,
          k.Module,
          k.ModuleParam,
          k.DllFirm,
          k.DllFirmParam,
          k.DllChange,
          k.DllChangeParam,
          k.FolderPattern,
          "2",
          k.Year,
          "2",
          k.Period,
          "2",
          k.Status,
          "2",
          k.Comment,
          k.DocName,
          k.ValidFrom,
          k.ValidTo,
          k.OfficialName};
}

} // namespace

bool StarterKindsAdd(TDllKinds10a &Kinds, const std::vector<TStarterKind> &Rows) {
  if (Rows.empty())
    return true;
  bool all = true;
  {
    // The start has told of a missing module already.
    TLxDllUse use(&Kinds, true);
    if (!use)
      return false;
    LogWrite(0, "Установочный справочник видов документов...");
    for (const TStarterKind &row : Rows) {
      std::string code;
      const bool ok = Kinds.UpdateCardAny(" ", row.Code, ValuesOf(row), code);
      LogWrite(0, "  - " + row.Name + " (" + row.Code + ") " + (ok ? "" : "НЕ ") + "добавлен");
      all = all && ok;
    }
  }
  LogWrite(0, "Установочный справочник видов документов обработан");
  return all;
}

} // namespace tolm
