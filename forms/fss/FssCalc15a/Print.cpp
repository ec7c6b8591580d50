#include "forms/fss/FssCalc15a/Print.h"

#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPrintCells.h"
#include "framework/storage/LxStr.h"

namespace fsscalc15a {

namespace {

using namespace fss::cells;
using fss::TFssPrint;
using fss::TPrintRow;
using fss::f2016::TPrintValues;

const int L = RtfLeft, R = RtfRight;

// The title page's own values after the common ones.
enum TTitleValue : int {
  tvCipher = tcCommon,
  tvOKVED,
  tvHeadcount,
  tvWomen,
  tvDisabled,
  tvHazard,
  tvSettlement,
  tvCount
};

std::vector<std::string> TitleValuesOf(const TPrintValues &Values) {
  std::vector<std::string> v = TitleCommonValues(Values);
  v.resize(tvCount);
  // The region line holds the region's part as it stands; the city and the settlement have
  // lines of their own.
  v[tcRegion] = Trim(Values, "РР");
  v[tcDistrict] = StrTrim(Joined(V(Values, "РЙН"), V(Values, "РЙС")));
  v[tcCity] = StrTrim(Joined(V(Values, "РГН"), V(Values, "РГС")));
  v[tvSettlement] = StrTrim(Joined(V(Values, "РПН"), V(Values, "РПС")));
  v[tcStreet] = StrTrim(Joined(V(Values, "РУН"), V(Values, "РУС")));
  v[tvCipher] = CipherOf(Values);
  v[tvOKVED] = (Trim(Values, "OKVED") + std::string(8, ' ')).substr(0, 8);
  v[tvHeadcount] = Int(Values, "ЧСЛ");
  v[tvWomen] = Int(Values, "ЖЕН");
  v[tvDisabled] = Int(Values, "ИНВ");
  v[tvHazard] = Int(Values, "ВРУС");
  return v;
}

// Table 6's texts, as the tab's labels have them.
const char *const Table6Head[] = {
    "Наименование показателя",
    "Код строки",
    "Выплаты и иные вознаграждения в пользу работников",
    "на которые начисляются страховые взносы",
    "всего",
    "в т.ч. выплаты в пользу работающих инвалидов",
    "на которые не начисляются страховые взносы",
    "Размер страхового тарифа в соответстии с классом профессио- нального риска (%)",
    "Скидка к страхо- вому тарифу",
    "Надбавка к страховому тарифу",
    "дата установ- ления",
    "процент (%)",
    "Размер страхового тарифа с учетом скидки (надбавки) (%) (заполняется с двумя десятичными "
    "знаками после запятой)",
};
enum TTable6Head : int {
  hName,
  hCode,
  hPaid,
  hCharged,
  hAll,
  hDisabled,
  hFree,
  hRate,
  hDiscount,
  hSurcharge,
  hSince,
  hPercent,
  hResult
};

// Table 6's rows: name, code, and the name of the months' group beside the rows 3 to 5.
const std::pair<const char *, const char *> Table6Rows[] = {
    {"Всего с начала расчетного периода", "1"},
    {"В том числе за последние три месяца отчетного периода", "2"},
    {"за 1 месяц", "3"},
    {"за 2 месяц", "4"},
    {"за 3 месяц", "5"},
};

} // namespace

void TitlePageWrite(TFssPrint &P, const TPrintValues &Values) {
  TRtfPage &page = P.Page;
  const std::vector<std::string> v = TitleValuesOf(Values);
  TitleTopWrite(P, v, PrintPages().Order, PrintPages().Top0, PrintPages().Top1,
                "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, 02 и т.д. - при "
                "обращении за выделением необходимых средствна выплату страхового обеспечения)",
                true);
  const auto row = [&](int Height, std::vector<TRtfRun> Runs, int ParAfter = 10) {
    page.BoxRowWrite({Height, std::move(Runs), ParAfter}, v);
  };
  const auto blank = [](int Count) { return TRtfRun{.Count = Count, .Sides = RtfNoSides}; };
  const TRtfRun okvedOpen{.Sides = RtfSideLines, .Value = tvOKVED};
  row(340, {Lab(1162, "ИНН", R, RtfAlignCentre), Box(12, tcINN), Gap(1135, L),
            Lab(850, "Код по ОКВЭД", R, RtfAlignCentre), Box(2, tvOKVED), okvedOpen,
            Box(2, tvOKVED), okvedOpen, Box(2, tvOKVED), Gap(852, L)});
  row(340, {Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tcKPP), Gap(1987, L), Gap(850), blank(11)});
  row(340, {Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tcOGRN), Gap(283, L), Gap(850),
            blank(2), Gap(2556)});
  row(340, {Lab(1162, "Номер контактного телефона", R, RtfAlignCentre, 12), Box(15, tcPhone),
            Gap(283, L), Gap(850), blank(4), Gap(1988)});
  row(0, {Gap(595, R), Field(1701, tcPostal), Lab(3118, "Адрес регистрации", L, RtfAlignCentre),
          Gap(283), Lab(1417, "Шифр страхователя", R, RtfAlignCentre), Box(9, tvCipher)});
  // Region, district, city, settlement and street, each in a framed line without a caption.
  for (int line : {int(tcRegion), int(tcDistrict), int(tcCity), int(tvSettlement), int(tcStreet)})
    row(284, {Gap(595, R), Field(9072, line)});
  row(0,
      {Gap(595, R), Field(1701, tcHouse), Lab(1984, "корпус (строение)", RtfSideLines),
       Field(1701, tcBuilding), Lab(1984, "квартира (офис)", RtfSideLines), Field(1701, tcFlat)});
  row(284, {Lab(3997, "Численность работников", R), Field(1134, tvHeadcount), Gap(283, L),
            Lab(2835, "Расчет представлен на", R), Box(1, tcPages), Box(1, tcPages, 283),
            Box(1, tcPages), Lab(567, "стр.", L, RtfAlignLeft)});
  row(0,
      {Lab(3997, "из них:"), Gap(1134), Gap(283), Lab(2835, "с приложением подтверждающих"),
       Gap(1418)},
      0);
  row(284, {Lab(3997, "женщин", R), Field(1134, tvWomen), Gap(283, L),
            Lab(2835, "документов или их копий на", R), Box(1, tcSheets), Box(1, tcSheets, 283),
            Box(1, tcSheets), Lab(567, "листах", L, RtfAlignLeft)});
  row(284, {Lab(3997, "работающих инвалидов", R), Field(1134, tvDisabled), Gap(283, L), Gap(4252)});
  row(0, {Lab(3997, "работающих, занятых на работах с вредными и"), Gap(1134), Gap(283), Gap(4252)},
      0);
  row(284, {Lab(3997, "(или) опасными производственными факторами", R), Field(1134, tvHazard),
            Gap(283, L), Gap(4252)});
  TitleSignWrite(page, v, RtfAlignRight);
}

void Table6PageWrite(TFssPrint &P, const TPrintValues &Values) {
  P.HeadWrite(true);
  P.Page.TextParWrite(fss::HeadingOf(fss::f2016::Headings(), "LabelR2T6_Top0"),
                      {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.ParWrite();
  BandWrite(P.Page, 1729, "Код по ОКВЕД", V(Values, "R2OKVED"), 8, true);
  P.Page.ParWrite();
  P.CaptionWrite("Таблица 6", "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ");
  // Name, code, the payments (all, to the disabled, not charged), the tariff, the discount,
  // the surcharge's date and percent, the resulting tariff.
  const std::vector<int> w = {1729, 425, 1134, 1134, 1134, 851, 709, 709, 708, 1134};
  const auto head = [](int Width, int Text) { return Mid(Width, Table6Head[Text], 12); };
  const auto first = [](int Width, int Text) { return Down(Width, Table6Head[Text], 12); };
  std::vector<TPrintRow> rows = {
      {284,
       {first(w[0], hName), first(w[1], hCode), head(w[2] + w[3] + w[4], hPaid), first(w[5], hRate),
        first(w[6], hDiscount), first(w[7] + w[8], hSurcharge), first(w[9], hResult)}},
      {284,
       {On(w[0]), On(w[1]), head(w[2] + w[3], hCharged), first(w[4], hFree), On(w[5]), On(w[6]),
        On(w[7] + w[8]), On(w[9])}},
      {284,
       {On(w[0]), On(w[1]), head(w[2], hAll), head(w[3], hDisabled), On(w[4]), On(w[5]), On(w[6]),
        head(w[7], hSince), head(w[8], hPercent), On(w[9])}},
      Numbers(284, w, 12)};
  for (size_t r = 0; r < std::size(Table6Rows); ++r) {
    const std::string key = std::string("T6s") + Table6Rows[r].second + "c";
    TPrintRow row{284, {}};
    if (r < 2) {
      row.Cells.push_back(Mid(w[0], Table6Rows[r].first));
    } else {
      // "В том числе:" beside the three months, merged down over them.
      row.Cells.push_back(r == 2 ? Mid(595, "В том числе:", 16, 1) : On(595));
      row.Cells.push_back(Mid(w[0] - 595, Table6Rows[r].first));
    }
    row.Cells.push_back(Mid(w[1], Table6Rows[r].second));
    for (int c = 3; c <= 5; ++c)
      row.Cells.push_back(Mid(w[size_t(c - 1)], V(Values, key + StrOfInt(c))));
    // Row 1's rates stand merged down over all five rows.
    for (int c = 6; c <= 10; ++c)
      row.Cells.push_back(r == 0 ? Mid(w[size_t(c - 1)], V(Values, key + StrOfInt(c)), 16, 1)
                                 : On(w[size_t(c - 1)]));
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  PageClose(P);
}

const fss::f2016::TPrintPages &PrintPages() {
  static const fss::f2016::TPrintPages pages{
      .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                "Российской Федерации от 26.02.2015 №59"},
      .Top1 = fss::f2016::Top1Order59,
      .SeparateBoxed = true,
      .Table5Lines =
          {{"Пособие по временной нетрудоспособности", "1"},
           {"Пособие по беременности и родам", "2"},
           {"Ежемесячное пособие по уходу за ребенком, всего (стр. 4, 5)", "3"},
           {"в том числе: по уходу за первым ребенком", "4"},
           {"по уходу за вторым и последующими детьми", "5"},
           {"Социальное пособие на погребение или возмещение стоимости гарантированного перечня "
            "услуг по погребению",
            "6"},
           {"Оплата дополнительных выходных дней для ухода за детьми-инвалидами", "7"},
           {"Страховые взносы в государственные внебюджетные фонды, начисленные на оплату "
            "дополнительных выходных дней для ухода за детьми-инвалидами",
            "8"},
           {"ВСЕГО (строки 1 - 3,  6 - 8)", "9"}},
      .Table5Days = "коли- чество дней, выплат, пособий",
      .TitleWrite = TitlePageWrite,
      .Table6Write = Table6PageWrite,
  };
  return pages;
}

} // namespace fsscalc15a
