#include "forms/pfr/common/legacy/PechLib13.h"

#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "forms/pfr/common/legacy/PackPeriods.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace pfrlegacy {

namespace {

// The values of one form, by index.
enum TFormValue : int {
  fNumPFR,
  fShortName,
  fInn,
  fKpp,
  fCategory,
  fQ1,
  fHalf,
  fNine,
  fYearMark,
  fYear,
  fHalf2010,
  fYear2010,
  fInitial,
  fCorrective,
  fCancelling,
  fCQ1,
  fCQ2,
  fCQ3,
  fCQ4,
  fCorrYear,
  fName,
  fSnils,
  fAddress,
  fInsAccrued,
  fInsPaid,
  fFundAccrued,
  fFundPaid,
  fBossJob,
  fBossName,
  fValues
};

const char *const Approval61 =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п.";

std::string Joined(const std::string &A, const std::string &B) { return StrTrim(A + " " + B); }

// Surname and the initials: "Иванов И.П.", an empty name still giving its point.
std::string NameInitials(const pfr::TPfrReport &R) {
  return StrTrim(R.ReportBossName0) + " " + StrLeft(StrTrim(R.ReportBossName1), 1) + "." +
         StrLeft(StrTrim(R.ReportBossName2), 1) + ".";
}

// The head's position and name with the initials over their captions.
void HeadSignatureWrite(TRtfPage &Page, const pfr::TPfrReport &R) {
  // clang-format off
  RtfBlocksWrite(Page, {
      BlockRow({CellValue(3544, 0, RtfNoSides), CellEmpty(6521), CellValue(10065, 1, RtfNoSides, RtfAlignCentre)}),
      BlockRow({CellText(3544, "наименование должности руководителя", RtfAlignCentre, RtfTop, 8),
                CellText(6521, "подпись", RtfAlignCentre, RtfTop, 8),
                CellText(10065, "расшифровка подписи", RtfAlignCentre, RtfTop, 8)}),
  }, {StrTrim(R.ReportBossJob), NameInitials(R)});
  // clang-format on
}

// The requisites, the period, the type and the frame of the correction.
const std::vector<TRtfBlock> &FormHead() {
  // clang-format off
  static const std::vector<TRtfBlock> blocks = {
      BlockRow({CellEmpty(4536), CellText(9639, Approval61, RtfAlignRight, RtfNoSides, 6)}),
      BlockRow({CellText(1808, "Форма СЗВ-6-1", RtfAlignCentre, RtfBottom), CellText(4344, "Код по ОКУД", RtfAlignRight, RtfRight),
                CellEmpty(5457, RtfSides), CellText(8611, "Код по ОКПО", RtfAlignRight, RtfSideLines), CellEmpty(9695, RtfSides)}),
      BlockGap(12),
      BlockPar("Сведения о начисленных, уплаченных страховых взносах на обязательное пенсионное "
               "страхование и страховом стаже застрахованного лица", RtfAlignCentre, false, 12),
      BlockGap(12),
      BlockRow({CellText(9537, "Реквизиты страхователя:")}),
      BlockGap(2), BlockRow({CellText(3302, "Регистрационный номер в ПФР"), CellValue(9537, fNumPFR)}),
      BlockGap(2), BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(9537, fShortName)}),
      BlockGap(2), BlockRow({CellText(555, "ИНН"), CellValue(3179, fInn), CellText(3929, "КПП", RtfAlignCentre), CellValue(9537, fKpp)}),
      BlockGap(2), BlockRow({CellText(3929, "Код категории застрахованного лица"), CellValue(9537, fCategory)}),
      BlockGap(2), BlockRow({CellText(2794, "Дата представления в ПФР"), CellEmpty(9537, RtfBottom)}),
      BlockGap(2), BlockRow({CellText(9537, "Отчетный период:")}),
      BlockGap(2), BlockRow({CellText(925, "I квартал", RtfAlignLeft, RtfRight), CellBox(1208, fQ1),
                CellText(2420, "I полугодие", RtfAlignCentre, RtfSideLines), CellBox(2696, fHalf),
                CellText(4120, "9 месяцев", RtfAlignCentre), CellBox(4414, fNine),
                CellText(5002, "год:", RtfAlignCentre), CellBox(5297, fYearMark), CellEmpty(9537, RtfLeft)}),
      BlockGap(2), BlockRow({CellText(1859, "Календарного года"), CellValue(3302, fYear), CellEmpty(9537)}),
      BlockGap(2), BlockRow({CellText(4120, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                CellBox(4414, fHalf2010), CellText(5002, "год:", RtfAlignCentre), CellBox(5297, fYear2010),
                CellEmpty(9537, RtfLeft)}),
      BlockGap(2), BlockRow({CellText(9743, "Тип сведений:")}),
      BlockRow({CellEmpty(77, RtfRight), CellBox(361, fInitial), CellText(9661, "- исходная", RtfAlignLeft, RtfLeft)}),
      BlockRow({CellEmpty(2346, RtfTop | RtfLeft), CellEmpty(9663, RtfTop | RtfRight)}),
      BlockRow({CellEmpty(77), CellBox(361, fCorrective), CellText(2346, "- корректирующая", RtfAlignLeft, RtfLeft),
                CellText(5465, "За отчетный период:\tI квартал", RtfAlignLeft, RtfRight), CellBox(5749, fCQ1),
                CellText(6996, "полугодие", RtfAlignRight), CellBox(7280, fCQ2),
                CellText(8431, "9 месяцев", RtfAlignRight), CellBox(8715, fCQ3),
                CellText(9169, "год", RtfAlignRight), CellBox(9453, fCQ4), CellEmpty(9663, RtfSideLines)}),
      BlockRow({CellEmpty(2346, RtfLeft), CellEmpty(9663, RtfRight)}),
      BlockRow({CellEmpty(77), CellBox(361, fCancelling), CellText(2346, "- отменяющая", RtfAlignLeft, RtfLeft),
                CellEmpty(6315), CellText(8583, "Календарного года", RtfAlignLeft, RtfRight), CellBox(9434, fCorrYear),
                CellEmpty(9663, RtfRight)}),
      BlockRow({CellEmpty(2346, RtfLeft | RtfBottom), CellEmpty(9663, RtfBottom | RtfRight)}),
      BlockPar("Сведения о застрахованном лице:", RtfAlignLeft, false, 10),
      BlockGap(12),
      BlockRow({CellText(1644, "Фамилия, Имя, Отчество", RtfAlignCentre, RtfSides, 8),
                CellText(2948, "Страховой номер", RtfAlignCentre, RtfSides, 8),
                CellText(4649, "Адрес для направления информации о состоянии индивидуального лицевого счета",
                         RtfAlignCentre, RtfSides, 8),
                CellText(7143, "Сумма страховых взносов на страховую часть трудовой пенсии", RtfAlignCentre, RtfSides, 8),
                CellText(9637, "Сумма страховых взносов на накопительную часть трудовой пенсии", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({CellEmpty(1644, RtfSides), CellEmpty(2948, RtfSides), CellEmpty(4649, RtfSides),
                CellText(5896, "Начислено", RtfAlignCentre, RtfSides, 8), CellText(7143, "Уплачено", RtfAlignCentre, RtfSides, 8),
                CellText(8390, "Начислено", RtfAlignCentre, RtfSides, 8), CellText(9637, "Уплачено", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({CellValue(1644, fName, RtfSides), CellValue(2948, fSnils, RtfSides), CellValue(4649, fAddress, RtfSides),
                CellValue(5896, fInsAccrued, RtfSides, RtfAlignRight), CellValue(7143, fInsPaid, RtfSides, RtfAlignRight),
                CellValue(8390, fFundAccrued, RtfSides, RtfAlignRight), CellValue(9637, fFundPaid, RtfSides, RtfAlignRight)}),
      BlockGap(12),
      BlockPar("Период работы:", RtfAlignLeft, false, 10),
      BlockGap(12),
      // The period-of-work table's heads.
      BlockRow({CellText(340, "№ п/п", RtfAlignCentre, RtfSides, 8),
                CellText(1649, "Начало периода с (дд.мм.гггг)", RtfAlignCentre, RtfSides, 8),
                CellText(2953, "Конец периода по (дд.мм.гггг)", RtfAlignCentre, RtfSides, 8),
                CellText(3860, "Территориальные условия (код)", RtfAlignCentre, RtfSides, 8),
                CellText(4711, "Особые условия труда (код)", RtfAlignCentre, RtfSides, 8),
                CellText(7203, "Исчисление страхового стажа", RtfAlignCentre, RtfSides, 8),
                CellText(9634, "Условия для досрочного назначения трудовой пенсии", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({CellEmpty(340, RtfSides), CellEmpty(1649, RtfSides), CellEmpty(2953, RtfSides),
                CellEmpty(3860, RtfSides), CellEmpty(4711, RtfSides),
                CellText(5795, "основание (код)", RtfAlignCentre, RtfSides, 8),
                CellText(7203, "дополнительные сведения", RtfAlignCentre, RtfSides, 8),
                CellText(8138, "основание (код)", RtfAlignCentre, RtfSides, 8),
                CellText(9634, "дополнительные сведения", RtfAlignCentre, RtfSides, 8)}),
  };
  // clang-format on
  return blocks;
}

// The head's signature under a form, and the date line.
const std::vector<TRtfBlock> &FormFoot() {
  // clang-format off
  static const std::vector<TRtfBlock> blocks = {
      BlockGap(8),
      BlockRow({CellValue(3114, fBossJob, RtfBottom, RtfAlignCentre), CellEmpty(3248),
                CellValue(8408, fBossName, RtfBottom), CellEmpty(8542), CellEmpty(9676, RtfBottom)}),
      BlockRow({CellText(3114, "(должность)", RtfAlignCentre, RtfTop, 6), CellEmpty(3248),
                CellText(8408, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), CellEmpty(8542),
                CellText(9676, "(подпись)", RtfAlignCentre, RtfTop, 6)}),
      BlockGap(12),
      BlockPar("Дата __________________\t\t\t\t\t\t\t\t\tМП", RtfAlignLeft, false, 10),
      BlockGap(12),
  };
  // clang-format on
  return blocks;
}

// The rows of the period-of-work table: the periods within the pack's period, numbered.
void PeriodRowsWrite(TRtfPage &Page, TLxBInfo &Card, const TPackUse &Use) {
  int number = 0;
  for (const TPackPeriod &p : PackPeriodsOf(Card, Use.PeriodBegin, Use.PeriodEnd, false)) {
    if (p.End != p.RawEnd && !p.RawEnd.empty())
      LogWrite(0, "   Конец стажа " + p.RawEnd + " заменен на " + p.End);
    const auto v = [&p](const char *Key) { return StrTrim(p.Value(Key)); };
    const auto date = [](const std::string &YMD) {
      return StrTrim(YMD.substr(std::min<size_t>(6, YMD.size()), 2) + "." +
                     YMD.substr(std::min<size_t>(4, YMD.size()), 2) + "." + YMD.substr(0, 4));
    };
    std::string extra = StrTrim(v("СС1") + (v("СС1").empty() ? "" : ",") + v("СС2"));
    if (!extra.empty() && !v("ССп").empty())
      extra += "\n";
    extra += v("ССп");
    std::string early;
    for (const char *k : {"СД1", "СД2"})
      if (!v(k).empty())
        early += v(k) + ",";
    early += v("СДс");
    const std::vector<std::string> values = {StrOfInt(++number),
                                             date(p.Start),
                                             date(p.End),
                                             v("СТ"),
                                             v("СО"),
                                             v("СС"),
                                             extra,
                                             v("СД"),
                                             early,
                                             v("СДк")};
    // clang-format off
    RtfBlocksWrite(Page, {BlockRow({
        {340, RtfSides, "", 0, RtfAlignCentre, false, 16}, CellValue(1649, 1, RtfSides, RtfAlignCentre),
        CellValue(2953, 2, RtfSides, RtfAlignCentre), CellValue(3860, 3, RtfSides), CellValue(4711, 4, RtfSides),
        CellValue(5795, 5, RtfSides), CellValue(7203, 6, RtfSides), CellValue(8138, 7, RtfSides),
        CellValue(9634, 8, RtfSides)})}, values);
    if (!values[9].empty())
      RtfBlocksWrite(Page, {BlockRow({CellEmpty(340, RtfSides), CellEmpty(1649, RtfSides), CellEmpty(2953, RtfSides),
          CellEmpty(3860, RtfSides), CellValue(7203, 9, RtfSides), CellEmpty(8138, RtfSides), CellEmpty(9634, RtfSides)})},
          values);
    // clang-format on
  }
}

std::vector<std::string> FormValues(TLegacyEdition &Edition, TLxBInfo &Card,
                                    const std::string &Category, const TReportMarks &M) {
  const pfr::TPfrReport &r = Edition.Report();
  std::vector<std::string> v(fValues);
  v[fNumPFR] = StrTrim(r.ReportRegNumber);
  v[fShortName] = StrTrim(r.ReportNameShort);
  v[fInn] = StrTrim(r.ReportINN);
  v[fKpp] = StrTrim(r.ReportKPP);
  v[fCategory] = Category;
  v[fQ1] = M.Q1;
  v[fHalf] = M.Half;
  v[fNine] = M.NineMonths;
  v[fYearMark] = M.Year;
  v[fYear] = StrTrim(r.ReportYear);
  v[fHalf2010] = M.Half2010;
  v[fYear2010] = M.Year2010;
  v[fInitial] = M.Initial;
  v[fCorrective] = M.Corrective;
  v[fCancelling] = M.Cancelling;
  for (size_t i = 0; i < 4; ++i)
    v[size_t(fCQ1) + i] = M.Corr[i];
  v[fCorrYear] = M.CorrYear;
  const auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  v[fName] = Joined(f("ФАМ"), Joined(f("ИМЯ"), f("ОТЧ")));
  v[fSnils] = f("СРН");
  v[fAddress] = FormAddressLine(Card);
  v[fInsAccrued] = f("ССЧ");
  v[fInsPaid] = f("УСЧ");
  v[fFundAccrued] = f("СНЧ");
  v[fFundPaid] = f("УНЧ");
  v[fBossJob] = StrTrim(r.ReportBossJob);
  v[fBossName] = Joined(StrTrim(r.ReportBossName0),
                        Joined(StrTrim(r.ReportBossName1), StrTrim(r.ReportBossName2)));
  return v;
}

void ListRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPrintList &List) {
  const pfr::TPfrReport &r = Edition.Report();
  Page.TextParWrite("Список застрахованных лиц, на которых предоставляются сведения",
                    {.Size = 24, .Align = RtfAlignCentre});
  Page.TextParWrite("Наименование организации:", {.Size = 24, .Align = RtfAlignCentre});
  Page.TextParWrite(StrTrim(r.ReportFirmName),
                    {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true});
  Page.ParWrite(24);
  RtfBlocksWrite(Page,
                 {BlockRow({CellText(426, "№", RtfAlignCentre, RtfSides),
                            CellText(10081, "Фамилия имя отчество", RtfAlignCentre, RtfSides)})},
                 {}, -108);
  for (int line = 0; line < List.Lines; ++line) {
    const std::string names =
        Joined(Joined(StrTrim(List.Cell(line, 2)), StrTrim(List.Cell(line, 3))),
               StrTrim(List.Cell(line, 4)));
    RtfBlocksWrite(Page,
                   {BlockRow({{426, RtfSides, "", 0, RtfAlignCentre, false, 20},
                              {10081, RtfSides, "", 1, RtfAlignLeft, false, 20}})},
                   {StrOfInt(line + 1), names}, -108);
  }
  Page.ParWrite(24);
  HeadSignatureWrite(Page, r);
  Page.ParWrite(24);
}

} // namespace

TReportMarks ReportMarksOf(TLegacyEdition &Edition, const std::string &InfoKind,
                           const TPackUse &Use) {
  TReportMarks m;
  const std::string year = Edition.Report().ReportYear, period = Edition.Report().ReportPeriod;
  const auto x = [](bool On) { return std::string(On ? "X" : " "); };
  if (year == Edition.HalfYearsYear) {
    m.Half2010 = x(period == "06");
    m.Year2010 = x(period == "12");
  } else {
    m.Q1 = x(period == "03");
    m.Half = x(period == "06");
    m.NineMonths = x(period == "09");
    m.Year = x(period == "12");
  }
  m.Initial = x(InfoKind == "исходные");
  m.Corrective = x(InfoKind == "корректирующие");
  m.Cancelling = x(InfoKind == "отменяющие");
  const int32_t quarter = IntOfStr(Use.PackPeriod) / 3;
  for (int i = 0; i < 4; ++i)
    m.Corr[size_t(i)] = x(quarter == i + 1);
  m.CorrYear = Use.PackYear;
  return m;
}

std::string FormAddressLine(TLxBInfo &Card) {
  // Name key, abbreviation key, abbreviation before the name, label before the value.
  static const struct {
    const char *Name, *Short;
    bool Before;
    const char *Label;
  } parts[] = {{"РИ", nullptr, false, nullptr}, {"РРН", "РРС", false, nullptr},
               {"РЙН", "РЙС", false, nullptr},  {"РГН", "РГС", true, nullptr},
               {"РПН", "РПС", true, nullptr},   {"РУН", "РУС", true, nullptr},
               {"РД", nullptr, false, "Д."},    {"РО", nullptr, false, "КОРП."},
               {"РК", nullptr, false, "КВ."}};
  std::string line;
  for (const auto &p : parts) {
    const std::string name = StrTrim(Card.FieldGet(p.Name, ""));
    if (name.empty())
      continue;
    std::string text = name;
    if (p.Short) {
      const std::string abbr = StrTrim(Card.FieldGet(p.Short, ""));
      if (!abbr.empty())
        text = p.Before ? abbr + " " + name : name + " " + abbr;
    }
    if (p.Label)
      text = std::string(p.Label) + " " + name;
    line += (line.empty() ? "" : ", ") + text;
  }
  return StrTrim(line);
}

void SZV6CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                       const TPrintList &List, const std::string &Category,
                       const TReportMarks &Marks, std::vector<int> &Unread) {
  Unread.clear();
  Page.HeadWrite(LegacyRtfHead(540, "Приложение 1"));
  ListRtfWrite(Page, Edition, List);
  for (int line = 0; line < List.Lines; ++line) {
    TLxBase card;
    if (!List.CardRead || !List.CardRead(line, card)) {
      Unread.push_back(line + 1);
      continue;
    }
    Page.PageWrite(1);
    const std::vector<std::string> values = FormValues(Edition, card, Category, Marks);
    RtfBlocksWrite(Page, FormHead(), values);
    PeriodRowsWrite(Page, card, Use);
    RtfBlocksWrite(Page, FormFoot(), values);
  }
  Page.EndWrite();
}

void DebtRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                  const TPrintList &List) {
  const pfr::TPfrReport &r = Edition.Report();
  Page.HeadWrite(LegacyRtfHead(540, "Приложение 1"));
  std::string title = "Задолженности на конец отчетного периода: {\\b " +
                      RtfEscaped(Use.PackYear + "." + StrPadLeft(Use.PackPeriod, '0', 2)) + "}";
  if (Use.PackYear != r.ReportYear || StrPadLeft(Use.PackPeriod, '0', 2) != r.ReportPeriod) {
    static const char *const kinds[] = {
        "(Исходные в периоде: ", "(Корректирующие в периоде: ", "(Отменяющие в периоде: "};
    title += "\\par ";
    title += Use.PackKind >= 0 && Use.PackKind <= 2 ? kinds[Use.PackKind] : "(ИНЫЕ в периоде: ";
    title += "{\\b " + RtfEscaped(r.ReportYear + "." + r.ReportPeriod) + "})";
  }
  Page.Put("\\pard\\plain\\qc{\\f1\\fs24 " + title + "\\par}");
  Page.TextParWrite(StrTrim(r.ReportFirmName),
                    {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true});
  Page.ParWrite(24);
  // clang-format off
  RtfBlocksWrite(Page, {BlockRow({CellText(426, "№", RtfAlignCentre, RtfSides), CellText(2127, "СНИЛС", RtfAlignCentre, RtfSides),
      CellText(7813, "Фамилия имя отчество", RtfAlignCentre, RtfSides), CellText(8947, "Страхов.", RtfAlignCentre, RtfSides),
      CellText(10081, "Накопит.", RtfAlignCentre, RtfSides)})}, {}, -108);
  const std::vector<TRtfCellOf> row = {{426, RtfBottom, "", 0, RtfAlignCentre, false, 20}, {2127, RtfBottom, "", 1, RtfAlignLeft, false, 20},
      {7813, RtfBottom, "", 2, RtfAlignLeft, false, 20}, {8947, RtfBottom, "", 3, RtfAlignRight, false, 20},
      {10081, RtfBottom, "", 4, RtfAlignRight, false, 20}};
  // clang-format on
  for (int line = 0; line < List.Lines; ++line) {
    const std::string names =
        Joined(Joined(StrTrim(List.Cell(line, 2)), StrTrim(List.Cell(line, 3))),
               StrTrim(List.Cell(line, 4)));
    RtfBlocksWrite(
        Page, {BlockRow(row)},
        {StrOfInt(line + 1), List.Cell(line, 5), names, List.Cell(line, 9), List.Cell(line, 13)},
        -108);
  }
  RtfBlocksWrite(Page,
                 {BlockRow({CellEmpty(426),
                            CellEmpty(2127),
                            {7813, RtfNoSides, "ИТОГО", -1, RtfAlignLeft, true, 20},
                            CellValue(8947, 0, RtfNoSides, RtfAlignRight),
                            CellValue(10081, 1, RtfNoSides, RtfAlignRight)})},
                 {List.Total(9), List.Total(13)}, -108);
  Page.ParWrite(24);
  HeadSignatureWrite(Page, r);
  Page.EndWrite();
}

} // namespace pfrlegacy
