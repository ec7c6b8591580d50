// The rates, the codes of incomes and the codes of deductions of the personal income tax.
//
// A code kept by every order named below has an open start; any other starts with the first
// year it is known here for certain in force (a code listed from 2011 may be older).
#include "outside/codes/Codes.h"

namespace codes {

namespace {

using enum TKept;
using enum TTaxedAs;
using enum TDeduction;

// Source: Tax Code of the Russian Federation, article 224, as in force in each year: residents
// 13 % and 35 %, non-residents 30 % since 2001; residents' dividends 9 % from 2005 to 2014 and
// 13 % since 2015. The letters are those of the certificates; the module's books also hold
// the letters of the 2013 edition ("п", "д", ending with 2014) and of the 2015 edition ("Ц",
// "Н", "Ы"), which the certificates of earlier years do not know.
constexpr TRate RateTable[] = {
    // Letter Percent Name From To Dividends Kept
    {"П", "13", "Налоговые резиденты", "20010101", "", false, Both},
    {"Д", "9", "Дивиденды налоговых резидентов", "20050101", "20141231", true, Both},
    {"Д", "13", "Дивиденды налоговых резидентов", "20150101", "", true, Both},
    {"В", "35", "Налоговые резиденты (пункт 2 статьи 224 Кодекса)", "20010101", "", false, Both},
    {"Б", "30", "Налоговые нерезиденты", "20010101", "", false, Both},
    {"п", "13", "Налоговые нерезиденты", "20110101", "20141231", false, RefBooks},
    {"д", "15", "Дивиденды налоговых нерезидентов", "20110101", "20141231", true, RefBooks},
    {"Ц", "9", "Налоговые резиденты", "20150101", "", false, RefBooks},
    {"Н", "13", "Налоговые нерезиденты", "20150101", "", false, RefBooks},
    {"Ы", "15", "Дивиденды налоговых нерезидентов", "20150101", "", true, RefBooks},
};

// Source: the orders of the Federal Tax Service on the income certificate of 13.10.2006
// No. САЭ-3-04/706@, of 17.11.2010 No. ММВ-7-3/611@ (from 2011) and of 10.09.2015
// No. ММВ-7-11/387@ (from 2016, which added 2002, 2003, 2012 and 2300). The prizes of
// advertising and the medicines have deductions of their own that the System folder's tables
// have no group for: they are kept in the module only.
constexpr TNdflCode IncomeTable[] = {
    {"1010", "Дивиденды", "", "", DividendRates, Dividends, Both},
    {"1400", "Доходы, полученные от предоставления в аренду или иного использования имущества",
     "20110101", "", WageRates, None, Both},
    {"2000",
     "Вознаграждение, получаемое налогоплательщиком за выполнение трудовых или иных "
     "обязанностей, выполненную работу, оказанную услугу, совершение действия",
     "", "", WageRates, None, Both},
    {"2002",
     "Суммы премий, выплачиваемых за производственные результаты и иные подобные показатели",
     "20160101", "", WageRates, None, Both},
    {"2003",
     "Суммы вознаграждений, выплачиваемых за счет средств прибыли организации, средств "
     "специального назначения или целевых поступлений",
     "20160101", "", WageRates, None, Both},
    {"2010",
     "Выплаты по договорам гражданско-правового характера (за исключением авторских "
     "вознаграждений)",
     "", "", WageRates, Contract, Both},
    {"2012", "Суммы отпускных выплат", "20160101", "", WageRates, None, Both},
    {"2300", "Пособия по временной нетрудоспособности", "20160101", "", WageRates, None, Both},
    {"2720", "Стоимость подарков", "", "", WageRates, Gifts, Both},
    {"2740",
     "Стоимость выигрышей и призов, получаемых в проводимых конкурсах, играх и других "
     "мероприятиях в целях рекламы товаров (работ, услуг)",
     "20110101", "", PrizeRates, Prizes, RefBooks},
    {"2760",
     "Материальная помощь, оказываемая работодателями своим работникам, а также бывшим своим "
     "работникам, уволившимся в связи с выходом на пенсию по инвалидности или по возрасту",
     "", "", WageRates, MaterialAid, Both},
    {"2762",
     "Суммы единовременной материальной помощи, оказываемой работодателями работникам "
     "(родителям, усыновителям, опекунам) при рождении (усыновлении (удочерении)) ребенка",
     "20110101", "", WageRates, BirthAid, Both},
    {"2770",
     "Возмещение (оплата) работодателями своим работникам, их супругам, родителям и детям, "
     "бывшим своим работникам (пенсионерам по возрасту), а также инвалидам стоимости "
     "приобретенных ими (для них) медикаментов, назначенных им лечащим врачом",
     "20110101", "", WageRates, Medicines, RefBooks},
    {"4800", "Иные доходы", "", "", WageRates, None, Both},
};

// Source: the same orders; the standard deductions of article 218, the property deductions
// of article 220, the social deductions of article 219 and the investment deductions of
// article 219.1 of the Tax Code, the exempt parts of article 217. The deduction of 400
// roubles (103) and the children's deduction of code 108 ended with 2011; the children's
// deductions of codes 114 to 117 took effect in 2012 and gave way to codes 126 to 129 in 2016,
// when the social deductions through the employer (320, 321, 324) began. The social and
// investment deductions and the deductions of their own that the System folder's tables have
// no group for are kept in the module only.
constexpr TNdflCode DeductionTable[] = {
    {"103", "Вычет в размере 400 рублей (подпункт 3 пункта 1 статьи 218 Кодекса)", "", "20111231",
     ResidentRate, Standard, Both},
    {"104", "Вычет в размере 500 рублей (подпункт 2 пункта 1 статьи 218 Кодекса)", "", "",
     ResidentRate, Standard, Both},
    {"105", "Вычет в размере 3000 рублей (подпункт 1 пункта 1 статьи 218 Кодекса)", "", "",
     ResidentRate, Standard, Both},
    {"108", "Вычет на каждого ребенка (подпункт 4 пункта 1 статьи 218 Кодекса)", "", "20111231",
     ResidentRate, Standard, Both},
    {"114", "Вычет на первого ребенка в возрасте до 18 лет", "20120101", "20151231", ResidentRate,
     Standard, Both},
    {"115", "Вычет на второго ребенка в возрасте до 18 лет", "20120101", "20151231", ResidentRate,
     Standard, Both},
    {"116", "Вычет на третьего и каждого последующего ребенка в возрасте до 18 лет", "20120101",
     "20151231", ResidentRate, Standard, Both},
    {"117", "Вычет на ребенка-инвалида в возрасте до 18 лет", "20120101", "20151231", ResidentRate,
     Standard, Both},
    {"126", "Вычет на первого ребенка в возрасте до 18 лет родителю", "20160101", "", ResidentRate,
     Standard, Both},
    {"127", "Вычет на второго ребенка в возрасте до 18 лет родителю", "20160101", "", ResidentRate,
     Standard, Both},
    {"128", "Вычет на третьего и каждого последующего ребенка в возрасте до 18 лет родителю",
     "20160101", "", ResidentRate, Standard, Both},
    {"129", "Вычет на ребенка-инвалида в возрасте до 18 лет родителю", "20160101", "", ResidentRate,
     Standard, Both},
    {"311",
     "Имущественный налоговый вычет по расходам на новое строительство либо приобретение "
     "жилья",
     "", "", ResidentRate, Property, Both},
    {"312",
     "Имущественный налоговый вычет по расходам на погашение процентов по целевым займам "
     "(кредитам)",
     "", "", ResidentRate, Property, Both},
    {"320", "Сумма, уплаченная налогоплательщиком за свое обучение", "20160101", "", ResidentRate,
     Social, RefBooks},
    {"321", "Сумма, уплаченная налогоплательщиком за обучение своих детей", "20160101", "",
     ResidentRate, Social, RefBooks},
    {"324", "Сумма, уплаченная налогоплательщиком за услуги по лечению", "20160101", "",
     ResidentRate, Social, RefBooks},
    {"403",
     "Сумма фактически произведенных и документально подтвержденных расходов, непосредственно "
     "связанных с выполнением работ (оказанием услуг) по договору гражданско-правового "
     "характера",
     "20110101", "", WageRates, Contract, RefBooks},
    {"501",
     "Вычет из стоимости подарков, полученных налогоплательщиком от организаций и "
     "индивидуальных предпринимателей",
     "", "", WageRates, Gifts, Both},
    {"503",
     "Вычет из суммы материальной помощи, оказываемой работодателями своим работникам, а также "
     "бывшим своим работникам, уволившимся в связи с выходом на пенсию по инвалидности или по "
     "возрасту",
     "", "", WageRates, MaterialAid, Both},
    {"504",
     "Вычет из суммы возмещения (оплаты) работодателями своим работникам стоимости "
     "приобретенных ими медикаментов",
     "20110101", "", WageRates, Medicines, RefBooks},
    {"505",
     "Вычет из стоимости выигрышей и призов, получаемых в проводимых конкурсах, играх и других "
     "мероприятиях в целях рекламы товаров (работ, услуг)",
     "20110101", "", PrizeRates, Prizes, RefBooks},
    {"508",
     "Вычет из суммы единовременной материальной помощи, оказываемой работодателями работникам "
     "(родителям, усыновителям, опекунам) при рождении (усыновлении (удочерении)) ребенка",
     "20110101", "", WageRates, BirthAid, Both},
    {"601", "Сумма, уменьшающая налоговую базу по доходам, полученным в виде дивидендов",
     "20110101", "", DividendRates, Dividends, RefBooks},
    {"618",
     "Инвестиционный налоговый вычет в размере положительного финансового результата от "
     "реализации (погашения) ценных бумаг, находившихся в собственности более трех лет",
     "20160101", "", ResidentRate, Investment, RefBooks},
};

} // namespace

std::span<const TRate> Rates() { return RateTable; }
std::span<const TNdflCode> IncomeCodes() { return IncomeTable; }
std::span<const TNdflCode> DeductionCodes() { return DeductionTable; }

} // namespace codes
