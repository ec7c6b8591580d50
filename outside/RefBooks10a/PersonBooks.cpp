// The books of a person's particulars: the kinds of identity documents of the tax service and
// the pension fund's categories of payers.
#include "outside/RefBooks10a/Books.h"
#include "outside/codes/Codes.h"

#include <algorithm>
#include <utility>

namespace refbooks10a {

namespace {

// The kinds of documents that prove a taxpayer's identity, as the tax service's certificates
// and calculations give them, from the shared list.
std::vector<TBookRow> DocumentRows() {
  std::vector<TBookRow> rows;
  for (const codes::TCodeName &d : codes::DocumentCodes())
    rows.push_back({d.Code, d.Name, codes::DocumentCodesFrom, ""});
  return rows;
}

// A payer category and its twins for foreign citizens temporarily residing ("ВЖ") and
// temporarily staying ("ВП") in the country, insured since 2012; no twins: none.
struct TCategory {
  const char *Code, *Name, *From, *Resident, *Staying;
};

// Source: the pension fund's classifier of payer categories, in the years its tariffs give
// each category (the contribution rates of 2010 to 2013 and the tax service's calculation of
// 2017 and 2018). A category is listed from the first of those years and stays in force.
// СДП, ДП and ИНЖУ with their twins are left out: their names are not known here for certain.
const TCategory Categories[] = {
    {"НР", "Наемный работник", "20100101", "ВЖНР", "ВПНР"},
    {"СХ", "Сельхозработник", "20100101", "ВЖСХ", "ВПСХ"},
    {"ОЗОИ", "Общественные организации инвалидов", "20100101", "", ""},
    {"ЕСХН", "Плательщики единого сельскохозяйственного налога", "20100101", "ВЖЕН", "ВПЕН"},
    {"УСЕН", "Плательщики, применяющие упрощенную систему налогообложения", "20100101", "", ""},
    {"ООИ", "Организации и индивидуальные предприниматели, производящие выплаты инвалидам",
     "20110101", "ВЖОИ", "ВПОИ"},
    {"ХМН",
     "Организации народных художественных промыслов и общины коренных малочисленных народов "
     "Севера",
     "20110101", "ВЖМН", "ВПМН"},
    {"ХО", "Хозяйственные общества, применяющие результаты интеллектуальной деятельности",
     "20110101", "ВЖХО", "ВПХО"},
    {"ТВЭЗ", "Участники технико-внедренческих и туристско-рекреационных особых экономических зон",
     "20110101", "ВЖТЗ", "ВПТЗ"},
    {"ОДИТ", "Организации, осуществляющие деятельность в области информационных технологий",
     "20110101", "ВЖИТ", "ВПИТ"},
    {"СМИ", "Организации и индивидуальные предприниматели в области средств массовой информации",
     "20110101", "ВЖСИ", "ВПСИ"},
    {"ПНЭД",
     "Плательщики, применяющие упрощенную систему налогообложения, с льготным видом "
     "экономической деятельности",
     "20110101", "ВЖЭД", "ВПЭД"},
    {"ИЦС", "Участники проекта инновационного центра \"Сколково\"", "20110101", "ВЖЦС", "ВПЦС"},
    {"АСБ",
     "Аптечные организации, социально ориентированные некоммерческие и благотворительные "
     "организации",
     "20120101", "ВЖСБ", "ВПСБ"},
    {"ЧЭС", "Члены экипажей судов, зарегистрированных в Российском международном реестре судов",
     "20120101", "ВЖЭС", "ВПЭС"},
    {"КРС",
     "Участники свободной экономической зоны на территориях Республики Крым и города "
     "Севастополя",
     "20170101", "ВЖКС", "ВПКС"},
    {"ТОР", "Резиденты территорий опережающего социально-экономического развития", "20170101",
     "ВЖТР", "ВПТР"},
    {"СПВЛ", "Резиденты свободного порта Владивосток", "20170101", "ВЖВЛ", "ВПВЛ"},
    {"КЛН", "Участники специальной экономической зоны в Калининградской области", "20180101",
     "ВЖКЛ", "ВПКЛ"},
    {"АНМ", "Производители анимационной аудиовизуальной продукции", "20180101", "ВЖАН", "ВПАН"},
};

std::vector<TBookRow> CategoryRows() {
  const std::string twinsFrom = "20120101";
  std::vector<TBookRow> rows;
  for (const TCategory &c : Categories)
    rows.push_back({c.Code, c.Name, c.From, ""});
  for (const auto &[twin, name] :
       {std::pair{&TCategory::Resident, "Временно проживающие иностранные граждане: "},
        std::pair{&TCategory::Staying, "Временно пребывающие иностранные граждане: "}})
    for (const TCategory &c : Categories)
      if (*(c.*twin))
        rows.push_back(
            {c.*twin, std::string(name) + c.Name, std::max(twinsFrom, std::string(c.From)), ""});
  return rows;
}

} // namespace

const TBook BookDocumFNS = {"DocumFNS.LXB", DocumentRows()};
const TBook BookCategory = {"Category.LXB", CategoryRows()};

} // namespace refbooks10a
