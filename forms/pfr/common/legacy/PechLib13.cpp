/*
 * Prints a pack as RTF: the SZV-6-1 and SZV-6-4 forms behind a list of persons, the debt list, the
 * landscape register, the sums by age group and the pack statement. Most layouts are lists of
 * blocks whose cells hold an index into a vector of texts; FormValues fills that vector for a
 * card, so a layout can be built once and reused. The list being printed arrives as a TPrintList,
 * which gives cells, totals and cards by line, and ReportMarksOf supplies the crosses for period
 * and information type. Each document writer opens with HeadWrite and closes with EndWrite, and
 * the parts between follow the paper's order.
 */
#include "forms/pfr/common/legacy/PechLib13.h"

#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "forms/pfr/common/legacy/PackPeriods.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <array>
#include <map>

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
  // The four quarter marks must stay next to each other and in this order: FormValues reaches them
  // as fCQ1 + i.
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
  // The SZV-6-4 form's own values.
  fCorrReg,
  fLabour,
  fCivil,
  fSurname,
  fFirstName,
  fPatronymic,
  fAmounts, // the amounts of NovaAmountKeys follow
};

// The SZV-6-4 form's amounts in the order of its tables: the payments of the three months in
// and over the base, those of the special kinds of work, then the contributions.
constexpr const char *NovaAmountKeys[] = {"ЧК",  "ЧдК", "ЧхК", "Ч1",  "Чд1", "Чх1", "Ч2",  "Чд2",
                                          "Чх2", "Ч3",  "Чд3", "Чх3", "Ч1К", "Ч2К", "Ч11", "Ч21",
                                          "Ч12", "Ч22", "Ч13", "Ч23", "ССЧ", "УСЧ", "СНЧ", "УНЧ"};
// With 24 keys the amounts take fAmounts to fAmounts + 23, so they must remain the last entries.
// Form64Head addresses them by position: 0 to 11 payments, 12 to 19 special kinds of work, 20 to
// 23 contributions. Reordering the keys moves sums into other cells. The register puts its person
// count at this index, just past them.
constexpr int fValues = fAmounts + int(std::size(NovaAmountKeys));

const char *const Approval61 =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п.";

// Joining an empty text with "B" gives "B" without a leading blank, which is why nested calls can
// skip any missing name.
std::string Joined(const std::string &A, const std::string &B) { return StrTrim(A + " " + B); }

// The head's full name under a print. Whole: the three names joined with single blanks and the
// whole trimmed; otherwise each join trimmed, so that an empty name leaves no blank.
std::string HeadFullName(const pfr::TPfrReport &R, bool Whole) {
  const std::string surname = StrTrim(R.ReportBossName0), name = StrTrim(R.ReportBossName1),
                    patronymic = StrTrim(R.ReportBossName2);
  // With an empty first name the whole way leaves two blanks between surname and patronymic, the
  // other way one. Editions choose between them, so the two must not be merged.
  return Whole ? StrTrim(surname + " " + name + " " + patronymic)
               : Joined(surname, Joined(name, patronymic));
}

// Where the prints' rows stand, left of the margin: the forms' and the register's tables, the
// SZV-6-4 form's built rows, the lists' tables; each row's cells end at the edges it gives.
constexpr int FormLeft = -57, Form64Left = -56, ListLeft = -108;
// The service-period table's cell margins, wider than the kit's.
const char *const PeriodCellMargins = "\\trgaph57\\trpaddl57\\trpaddr57";
// Two head rows kept together on one sheet: the first held to the next, both unbroken.
const char *const HeadFirstKept = "\\trkeep\\trkeepfollow", *const HeadLastKept = "\\trkeep";
// Repeats the margins of PeriodCellMargins because Kept replaces a row's Extra; without them the
// head rows would lose the table's wider margins.
const char *const PeriodHeadFirstKept = "\\trgaph57\\trpaddl57\\trpaddr57\\trkeep\\trkeepfollow";
const char *const PeriodHeadLastKept = "\\trgaph57\\trpaddl57\\trpaddr57\\trkeep";

// Overwrites Extra instead of adding to it, so anything the row already carried there must be part
// of the new text.
TRtfBlock Kept(TRtfBlock Row, const char *Extra) {
  Row.Extra = Extra;
  return Row;
}

// Surname and the initials: "Иванов И.П.", an empty name still giving its point.
std::string NameInitials(const pfr::TPfrReport &R) {
  return StrTrim(R.ReportBossName0) + " " + StrLeft(StrTrim(R.ReportBossName1), 1) + "." +
         StrLeft(StrTrim(R.ReportBossName2), 1) + ".";
}

// The head's position and name with the initials over their captions.
void HeadSignatureWrite(TRtfPage &Page, const pfr::TPfrReport &R) {
  // clang-format off
  RtfBlocksWriteAt(Page, {
      BlockRow({CellValue(3544, 0, RtfNoSides), CellEmpty(6521), CellValue(10065, 1, RtfNoSides, RtfAlignCentre)}),
      BlockRow({CellText(3544, "наименование должности руководителя", RtfAlignCentre, RtfTop, 8),
                CellText(6521, "подпись", RtfAlignCentre, RtfTop, 8),
                CellText(10065, "расшифровка подписи", RtfAlignCentre, RtfTop, 8)}),
  }, {StrTrim(R.ReportBossJob), NameInitials(R)}, FormLeft);
  // clang-format on
}

// A framed 8-point head merged down over the next head row (Merge 1; 2 in that row).
TRtfCellOf HeadDown(int Edge, const char *Text, int Merge) {
  // Both halves of a merged head need the same Edge in their two rows, and the lower half has
  // empty text; otherwise the cells would not line up into one.
  TRtfCellOf c = CellText(Edge, Text, RtfAlignCentre, RtfSides, 8);
  c.Merge = Merge;
  return c;
}

// The requisites, the period, the type and the frame of the correction.
// Gaps8: the spacers of the personal records' form (TLegacyRules::Szv61Gaps8).
std::vector<TRtfBlock> FormHeadOf(bool Gaps8) {
  // The choice of spacers also adds two gaps of its own: one of 8 points under the approval note
  // and one of 10 under the correction's frame exist with Gaps8 alone.
  const int gap = Gaps8 ? 8 : 12;
  std::vector<TRtfBlock> blocks = {
      BlockRow({CellEmpty(4536), CellText(9639, Approval61, RtfAlignRight, RtfNoSides, 6)})};
  if (Gaps8)
    blocks.push_back(BlockGap(8));
  // clang-format off
  blocks.insert(blocks.end(), {
      // The form line is set in 12 points, its empty boxes too.
      BlockRow({CellText(1808, "Форма СЗВ-6-1", RtfAlignCentre, RtfBottom, 12), CellText(4344, "Код по ОКУД", RtfAlignRight, RtfRight, 12),
                CellText(5457, "", RtfAlignLeft, RtfSides, 12), CellText(8611, "Код по ОКПО", RtfAlignRight, RtfSideLines, 12),
                CellText(9695, "", RtfAlignLeft, RtfSides, 12)}),
      BlockGap(gap),
      BlockPar("Сведения о начисленных, уплаченных страховых взносах на обязательное пенсионное "
               "страхование и страховом стаже застрахованного лица", RtfAlignCentre, false, 12),
      BlockGap(gap),
      BlockRow({CellText(9537, "Реквизиты страхователя:")}),
      BlockGap(2), BlockRow({CellText(3302, "Регистрационный номер в ПФР"), CellValue(9537, fNumPFR)}),
      BlockGap(2), BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(9537, fShortName)}),
      BlockGap(2), BlockRow({CellText(555, "ИНН"), CellValue(3179, fInn), CellText(3929, "КПП", RtfAlignCentre), CellValue(9537, fKpp)}),
      BlockGap(2), BlockRow({CellText(3929, "Код категории застрахованного лица"), CellValue(9537, fCategory)}),
      BlockGap(2), BlockRow({CellText(2794, "Дата представления в ПФР"), CellEmpty(9537, RtfBottom)}),
      BlockGap(2), BlockRow({CellText(9537, "Отчетный период:")}),
      BlockGap(2), BlockRow({CellText(925, "I квартал", RtfAlignLeft, RtfRight), CellBox(1208, fQ1),
                CellText(2420, "I полугодие", RtfAlignLeft, RtfSideLines), CellBox(2696, fHalf),
                CellText(4120, "9 месяцев"), CellBox(4414, fNine),
                CellText(5002, "год:", RtfAlignCentre), CellBox(5297, fYearMark), CellEmpty(9537, RtfLeft)}),
      BlockGap(2), BlockRow({CellText(1859, "Календарного года"), CellValue(3302, fYear), CellEmpty(9537)}),
      BlockGap(2), BlockRow({CellText(4120, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                CellBox(4414, fHalf2010), CellText(5002, "год:", RtfAlignCentre), CellBox(5297, fYear2010),
                CellEmpty(9537, RtfLeft)}),
      BlockGap(2), BlockRow({CellText(9743, "Тип сведений:")}),
      BlockRow({CellEmpty(77, RtfRight), CellBox(361, fInitial), CellText(9661, "- исходная", RtfAlignLeft, RtfLeft)}),
      // The frame opens with a row of 2 points.
      BlockRow({{2346, RtfTop | RtfLeft, "", -1, RtfAlignLeft, false, 4}, {9663, RtfTop | RtfRight, "", -1, RtfAlignLeft, false, 4}}),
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
  });
  if (Gaps8)
    blocks.push_back(BlockGap(10));
  blocks.insert(blocks.end(), {
      BlockPar("Сведения о застрахованном лице:", RtfAlignLeft, false, 10),
      BlockGap(gap),
      Kept(BlockRow({HeadDown(1644, "Фамилия, Имя, Отчество", 1), HeadDown(2948, "Страховой номер", 1),
                HeadDown(4649, "Адрес для направления информации о состоянии индивидуального лицевого счета", 1),
                CellText(7143, "Сумма страховых взносов на страховую часть трудовой пенсии", RtfAlignCentre, RtfSides, 8),
                CellText(9637, "Сумма страховых взносов на накопительную часть трудовой пенсии", RtfAlignCentre, RtfSides, 8)}), HeadFirstKept),
      Kept(BlockRow({HeadDown(1644, "", 2), HeadDown(2948, "", 2), HeadDown(4649, "", 2),
                CellText(5896, "Начислено", RtfAlignCentre, RtfSides, 8), CellText(7143, "Уплачено", RtfAlignCentre, RtfSides, 8),
                CellText(8390, "Начислено", RtfAlignCentre, RtfSides, 8), CellText(9637, "Уплачено", RtfAlignCentre, RtfSides, 8)}), HeadLastKept),
      BlockRow({CellValueOf(1644, fName, 9), CellValueOf(2948, fSnils, 8), CellValueOf(4649, fAddress, 8),
                CellValueOf(5896, fInsAccrued, 9, RtfAlignRight), CellValueOf(7143, fInsPaid, 9, RtfAlignRight),
                CellValueOf(8390, fFundAccrued, 9, RtfAlignRight), CellValueOf(9637, fFundPaid, 9, RtfAlignRight)}),
      BlockGap(gap),
      BlockPar("Период работы:", RtfAlignLeft, false, 10),
      BlockGap(gap),
  });
  // clang-format on
  return blocks;
}
// Both variants are built at the first call and then handed out by reference, so a pack of many
// cards does not rebuild the layout for each one. Callers must not expect it to follow a card:
// whatever varies goes through the values.
const std::vector<TRtfBlock> &FormHead(bool Gaps8) {
  static const std::vector<TRtfBlock> eight = FormHeadOf(true), twelve = FormHeadOf(false);
  return Gaps8 ? eight : twelve;
}

// The head's signature under a form, and the justified date line; the SZV-6-4 form sets it
// smaller.
// DateGap: the SZV-6-1 form's gap before the date line, with one of 8 points before the
// signature; 0: neither. After: the empty paragraph after the date line, 0 none. NameAlign:
// the head's name in its cell (the position stands centred).
std::vector<TRtfBlock> FormFootOf(int Points, int DateGap, int After, int NameAlign) {
  // Cell sizes given directly are in half-points, as RTF counts them, while CellText takes points;
  // hence Points * 2 here.
  const auto value = [Points](int Edge, int Value, int Align) {
    return TRtfCellOf{Edge, RtfBottom, "", Value, Align, true, Points * 2};
  };
  // The empty cells in the block's size.
  const auto none = [Points](int Edge, int Sides = RtfNoSides) {
    return TRtfCellOf{Edge, Sides, "", -1, RtfAlignLeft, false, Points * 2};
  };
  // FormFootOf(10, 12, 12, ...) gives a gap of 8, the two signature rows, a gap of 12, the date
  // line and a gap of 12. FormFootOf(9, 0, 0, ...) gives just the two rows and the date line, so
  // that foot begins directly with a table row.
  std::vector<TRtfBlock> b;
  if (DateGap > 0)
    b.push_back(BlockGap(8));
  // clang-format off
  b.insert(b.end(), {
      BlockRow({value(3114, fBossJob, RtfAlignCentre), none(3248), value(8408, fBossName, NameAlign),
                none(8542), none(9676, RtfBottom)}),
      BlockRow({CellText(3114, "(должность)", RtfAlignCentre, RtfTop, 6), none(3248),
                CellText(8408, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), none(8542),
                CellText(9676, "(подпись)", RtfAlignCentre, RtfTop, 6)}),
  });
  // clang-format on
  if (DateGap > 0)
    b.push_back(BlockGap(DateGap));
  b.push_back(
      BlockPar("Дата __________________\t\t\t\t\t\t\t\t\tМП", RtfAlignJustified, false, Points));
  if (After > 0)
    b.push_back(BlockGap(After));
  return b;
}
const std::vector<TRtfBlock> &FormFoot(bool Gaps8, bool NameCentred) {
  // The personal records' form ends at its date line; the calculations' packs give an empty
  // paragraph after it.
  static const auto feet = [] {
    // Bit 2 of the index is Gaps8, bit 1 is NameCentred, the same sum the return below makes.
    // Index 2, for instance, is the foot with the gap of 8, nothing after the date line and the
    // name at the left.
    std::array<std::vector<TRtfBlock>, 4> all;
    for (int i = 0; i < 4; ++i)
      all[size_t(i)] = (i & 2) ? FormFootOf(10, 8, 0, (i & 1) ? RtfAlignCentre : RtfAlignLeft)
                               : FormFootOf(10, 12, 12, (i & 1) ? RtfAlignCentre : RtfAlignLeft);
    return all;
  }();
  return feet[size_t(Gaps8 * 2 + NameCentred)];
}

// The period-of-work table: its heads, then the periods within the pack's period, numbered.
// The SZV-6-4 form sets it smaller and logs every clipping with its dates quoted.
void PeriodTableWrite(TRtfPage &Page, TLxBInfo &Card, const TPackUse &Use, bool Nova) {
  // The two numbers are in different units: head is in points and goes to CellText, size is in
  // half-points and goes straight into the cells, so 18 means 9 points.
  const int head = Nova ? 6 : 8, size = Nova ? 18 : 20;
  const auto h = [head](int Edge, const char *Text) {
    return CellText(Edge, Text, RtfAlignCentre, RtfSides, head);
  };
  // The table's rows keep 57 twips inside each cell's sides.
  const auto row = [](std::vector<TRtfCellOf> Cells) {
    TRtfBlock b = BlockRow(std::move(Cells));
    b.Extra = PeriodCellMargins;
    return b;
  };
  // The first five heads stand merged down over the second head row, three of them broken
  // where the form breaks them; they go in as values, whose lines become paragraphs.
  const std::vector<std::string> heads = {
      "№ п/п", "Начало периода с\n(дд.мм.гггг)", "Конец периода\nпо (дд.мм.гггг)",
      "Территориальные условия\n(код)", "Особые условия труда (код)"};
  // Value is an index into heads. The second row passes -1 with Merge 2, an empty cell that
  // continues the head above it.
  const auto down = [head](int Edge, int Value, int Merge) {
    return TRtfCellOf{.Edge = Edge,
                      .Sides = RtfSides,
                      .Value = Value,
                      .Align = RtfAlignCentre,
                      .Size = head * 2,
                      .Merge = Merge};
  };
  // clang-format off
  RtfBlocksWriteAt(Page, {
      Kept(row({down(340, 0, 1), down(1649, 1, 1), down(2953, 2, 1), down(3860, 3, 1), down(4711, 4, 1),
                h(7203, "Исчисление страхового стажа"), h(9634, "Условия для досрочного назначения трудовой пенсии")}), PeriodHeadFirstKept),
      Kept(row({down(340, -1, 2), down(1649, -1, 2), down(2953, -1, 2), down(3860, -1, 2), down(4711, -1, 2),
                h(5795, "основание (код)"), h(7203, "дополнительные сведения"), h(8138, "основание (код)"),
                h(9634, "дополнительные сведения")}), PeriodHeadLastKept),
  }, heads, FormLeft);
  // clang-format on
  const auto q = [](const std::string &Date) { return "\"" + Date + "\""; };
  std::vector<TPackPeriod> periods;
  if (!Nova) {
    // PackPeriodsOf has already clipped the periods and left out those outside the pack's. Only a
    // changed end that had a date is logged for this form: a filled-in empty end and a moved start
    // go without a line.
    periods = PackPeriodsOf(Card, Use.PeriodBegin, Use.PeriodEnd, false);
    for (const TPackPeriod &p : periods)
      if (p.End != p.RawEnd && !p.RawEnd.empty())
        LogWrite(0, "   Конец стажа " + p.RawEnd + " заменен на " + p.End);
  } else {
    // The SZV-6-4 form logs an empty end before it looks at the period (a period it then
    // leaves out logged too), then each clipping of a printed one: start, then end.
    for (TPackPeriod p : PackPeriodsAll(Card)) {
      // A working copy of the end, so that RawEnd stays as the card has it. For a pack of 20130101
      // to 20130331, a period from 20121115 without an end gets the end 20130331, which is logged,
      // and then its start is moved to 20130101 and logged too.
      std::string end = p.RawEnd;
      if (end.empty()) {
        LogWrite(0, "   Конец стажа " + q(end) + " заменен на " + q(Use.PeriodEnd));
        end = Use.PeriodEnd;
      }
      // Dates are texts of year, month and day, so comparing them as text compares them in time. A
      // period that starts after its end is dropped here along with those outside the pack's
      // period.
      if (p.RawStart > end || !PeriodOverlaps(p.RawStart, end, Use.PeriodBegin, Use.PeriodEnd))
        continue;
      p.Start = std::max(p.RawStart, Use.PeriodBegin);
      p.End = std::min(end, Use.PeriodEnd);
      if (p.Start != p.RawStart)
        LogWrite(0, "   Начало стажа " + q(p.RawStart) + " заменено на " + q(p.Start));
      // Compared with the working end and not with RawEnd: an empty end already replaced and
      // logged above equals PeriodEnd here and is not reported twice.
      if (p.End != end)
        LogWrite(0, "   Конец стажа " + q(end) + " заменен на " + q(p.End));
      periods.push_back(std::move(p));
    }
  }
  int number = 0;
  for (const TPackPeriod &p : periods) {
    const auto v = [&p](const char *Key) { return StrTrim(p.Value(Key)); };
    // Turns "20130215" into "15.02.2013". The start of each piece is held to the text's length,
    // because substr throws when it is asked to begin past the end; an empty date comes out as
    // "..".
    const auto date = [](const std::string &YMD) {
      return StrTrim(YMD.substr(std::min<size_t>(6, YMD.size()), 2) + "." +
                     YMD.substr(std::min<size_t>(4, YMD.size()), 2) + "." + YMD.substr(0, 4));
    };
    // The codes "1" and "2" become "1,2". СCп, when there is one, goes on a second line of the
    // same cell: the line break in a value becomes a new paragraph.
    std::string extra = StrTrim(v("СС1") + (v("СС1").empty() ? "" : ",") + v("СС2"));
    if (!extra.empty() && !v("ССп").empty())
      extra += "\n";
    extra += v("ССп");
    // Each code that is present brings its own comma, so СДс can follow directly; missing codes
    // leave neither a comma nor a blank.
    std::string early;
    for (const char *k : {"СД1", "СД2"})
      if (!v(k).empty())
        early += v(k) + ",";
    early += v("СДс");
    // The order is the cells' order: values 0 to 8 fill the nine columns of the first row and
    // value 9 the extra row beneath it. A value inserted in the middle shifts every index used
    // below.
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
    // The period's cells stand at their top: a value of two lines leaves the others there.
    const auto c = [size](int Edge, int Value, bool Bold = true) {
      return TRtfCellOf{.Edge = Edge,
                        .Sides = RtfSides,
                        .Value = Value,
                        .Align = RtfAlignCentre,
                        .Bold = Bold,
                        .Size = size,
                        .VAlign = 4};
    };
    const auto empty = [&c](int Edge) { return c(Edge, -1); };
    // clang-format off
    RtfBlocksWriteAt(Page, {row({
        c(340, 0, false), c(1649, 1),
        c(2953, 2), c(3860, 3), c(4711, 4), c(5795, 5), c(7203, 6), c(8138, 7), c(9634, 8)})}, values, FormLeft);
    // СДк gets a row of its own under the period. That row leaves out the edges 4711 and 5795, so
    // its cell runs from 3860 to 7203 across three columns of the table.
    if (!values[9].empty())
      RtfBlocksWriteAt(Page, {row({empty(340), empty(1649), empty(2953),
          empty(3860), c(7203, 9), empty(8138), empty(9634)})},
          values, FormLeft);
    // clang-format on
  }
}

// One vector serves the SZV-6-1 form, the SZV-6-4 form and the register's head; each layout picks
// the indexes it needs and the others are ignored. It starts as fValues empty texts, so a value
// with nothing to show stays empty and the layouts may index it without a check.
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
  // A field the card lacks reads as empty text, which lets SZV6ListRtfWrite pass an empty card
  // when it wants the report's values and marks alone.
  const auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  v[fName] = Joined(f("ФАМ"), Joined(f("ИМЯ"), f("ОТЧ")));
  v[fSnils] = f("СРН");
  v[fAddress] = FormAddressLine(Card);
  v[fInsAccrued] = f("ССЧ");
  v[fInsPaid] = f("УСЧ");
  v[fFundAccrued] = f("СНЧ");
  v[fFundPaid] = f("УНЧ");
  v[fBossJob] = StrTrim(r.ReportBossJob);
  v[fBossName] = HeadFullName(r, Edition.Rules.HeadNameWhole);
  v[fCorrReg] = M.CorrRegNumber;
  v[fSurname] = f("ФАМ");
  v[fFirstName] = f("ИМЯ");
  v[fPatronymic] = f("ОТЧ");
  // The card's own contract type decides; without one the pack's.
  const std::string contract = f("ДГВ");
  // A card with "трудовой" ticks labour whatever the pack says; a card with no type takes the
  // pack's marks, trimmed first because an unset mark may be a single blank. A type that is
  // neither of the two texts ticks no box, and the two boxes are never ticked together.
  const bool labour = contract.empty() ? !StrTrim(M.Labour).empty() : contract == "трудовой";
  const bool civil = contract.empty() ? !labour && !StrTrim(M.CivilLaw).empty()
                                      : contract == "гражданско-правовой";
  v[fLabour] = labour ? "Х" : "";
  v[fCivil] = civil ? "Х" : "";
  // These go through the edition's number rules to two decimals. The four contributions appear in
  // the vector twice: as stored for the SZV-6-1 form, set above, and formatted here for the
  // SZV-6-4 form.
  for (size_t i = 0; i < std::size(NovaAmountKeys); ++i)
    v[size_t(fAmounts) + i] = Edition.Rules.FormsNumRules.StrOfFloat(
        2, Edition.Rules.FormsNumRules.FloatOfStr(f(NovaAmountKeys[i])));
  return v;
}

const char *const Approval64 =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п, от 28.01.2013 №17п.";

// The SZV-6-4 form down to its period-of-work table; Blank: its information types open with
// a blank; ApprovalRight: its approval note set as the SZV-6-1 form's; Plain: its headings as
// the SZV-6-1 form's; Frame2: its correction's frame as the SZV-6-1 form's, opening with a row
// of 2 points and its last period's mark bold (the personal records' own form sets that mark
// plain).
const std::vector<TRtfBlock> &Form64Head(bool Blank, bool ApprovalRight, bool Plain, bool Frame2) {
  // The helpers below hold the form's type sizes in one place. Text made by CellText is given in
  // points, 9 here, and cells made directly in half-points, 18, so that both kinds stand in the
  // same size.
  const auto t = [](int Edge, const char *Text, int Align = RtfAlignLeft, int Sides = RtfNoSides) {
    return CellText(Edge, Text, Align, Sides, 9);
  };
  const auto val = [](int Edge, int Value, int Sides = RtfBottom, int Align = RtfAlignLeft) {
    return TRtfCellOf{Edge, Sides, "", Value, Align, true, 18};
  };
  const auto box = [](int Edge, int Value, bool Bold = true) {
    return TRtfCellOf{Edge, RtfSides, "", Value, RtfAlignCentre, Bold, 18};
  };
  const auto bold = [](int Edge, const char *Text, int Sides = RtfNoSides) {
    return TRtfCellOf{Edge, Sides, Text, -1, RtfAlignLeft, true, 18};
  };
  // The corrected period's caption sets its first period off at a right tab stop.
  const auto tabbed = [](int Edge, const char *Text) {
    TRtfCellOf c = CellText(Edge, Text, RtfAlignLeft, RtfRight, 9);
    c.Tabs = ";R2977";
    return c;
  };
  // The first two heads of the payments stand over both head rows.
  const auto merged = [](int Edge, const char *Text, int Merge) {
    return TRtfCellOf{Edge, RtfSides, Text, -1, RtfAlignCentre, false, 12, Merge};
  };
  const auto head = [](int Edge, const char *Text, int Sides = RtfSides) {
    return CellText(Edge, Text, RtfAlignCentre, Sides, 6);
  };
  const auto sum = [](int Edge, int Amount) {
    // Amount is the position in NovaAmountKeys, not a value index; fAmounts is added here so that
    // the tables below can count from zero.
    return TRtfCellOf{Edge, RtfSides, "", fAmounts + Amount, RtfAlignRight, true, 18};
  };
  const auto title = [](const char *Text) { return BlockPar(Text, RtfAlignLeft, true, 9); };
  // Its empty cells and boxes in its 9 points, so that they make no row taller.
  const auto none = [](int Edge, int Sides = RtfNoSides) {
    TRtfCellOf c = CellEmpty(Edge, Sides);
    c.Size = 18;
    return c;
  };
  const auto frameTop = [](int Edge, int Sides) {
    return TRtfCellOf{.Edge = Edge, .Sides = Sides, .Size = 4};
  };
  // Its spacers are empty lines of the form's font.
  const auto spacer = [](int Points) { return BlockPar("", RtfAlignLeft, false, Points); };
  // The form's own rows are at least 142 twips tall and stand 56 twips left of the margin.
  const auto built = [](std::vector<TRtfCellOf> Cells) {
    // Setting Left here also protects the row from the loop at the end of make, which gives a
    // position to rows that have none yet.
    TRtfBlock b = BlockRow(std::move(Cells), 142);
    b.Left = Form64Left;
    return b;
  };
  static const char *const months[] = {"Всего за последние три месяца отчетного периода, в т.ч.",
                                       "1 месяц", "2 месяц", "3 месяц"};
  // clang-format off
  const auto make = [&](bool Lead, bool Right, bool AsSzv61, bool FrameTop2) {
    // The two headings that use this follow the Plain choice, light as in the SZV-6-1 form or
    // bold; the section titles further down are bold in every variant.
    const auto heading = [&](int Edge, const char *Text) {
      return AsSzv61 ? t(Edge, Text) : bold(Edge, Text);
    };
    const char *const initial = Lead ? " - исходная" : "- исходная";
    const char *const corrective = Lead ? " - корректирующая" : "- корректирующая";
    const char *const cancelling = Lead ? " - отменяющая" : "- отменяющая";
    std::vector<TRtfBlock> b = {
      BlockRow({none(4536), Right ? CellText(9639, Approval64, RtfAlignRight, RtfNoSides, 6)
                                       : CellText(9639, Approval64, RtfAlignLeft, RtfNoSides, 5)}),
      spacer(4),
      BlockRow({t(1808, "Форма СЗВ-6-4", RtfAlignCentre, RtfBottom), t(4344, "Код по ОКУД", RtfAlignRight, RtfRight),
                none(5457, RtfSides), t(8611, "Код по ОКПО", RtfAlignRight, RtfSideLines), none(9695, RtfSides)}),
      spacer(4),
      BlockPar("СВЕДЕНИЯ О СУММЕ ВЫПЛАТ И ИНЫХ ВОЗНАГРАЖДЕНИЙ, О НАЧИСЛЕННЫХ И УПЛАЧЕННЫХ СТРАХОВЫХ "
               "ВЗНОСАХ НА ОБЯЗАТЕЛЬНОЕ ПЕНСИОННОЕ СТРАХОВАНИЕ И СТРАХОВОМ СТАЖЕ ЗАСТРАХОВАННОГО ЛИЦА",
               RtfAlignCentre, false, 10),
      BlockRow({bold(9639, "Реквизиты страхователя:", AsSzv61 ? RtfNoSides : RtfBottom)}),
      spacer(2), built({t(3118, "Регистрационный номер в ПФР"), val(9639, fNumPFR)}),
      spacer(2), built({t(3118, "Наименование (сокращенное)"), val(9639, fShortName)}),
      spacer(2), BlockRow({t(555, "ИНН"), val(3179, fInn), t(3929, "КПП", RtfAlignCentre), val(9537, fKpp)}),
      spacer(2), BlockRow({t(3929, "Код категории застрахованного лица"), val(9537, fCategory)}),
      spacer(2), BlockRow({t(2794, "Дата представления в ПФР"), none(9537, RtfBottom)}),
      spacer(2), BlockRow({heading(9537, "Отчетный период:")}),
      built({t(1134, "I квартал", RtfAlignRight, RtfRight), box(1417, fQ1),
                t(3118, "I полугодие", RtfAlignRight, RtfSideLines), box(3402, fHalf),
                t(4536, "9 месяцев", RtfAlignRight, RtfSideLines), box(4819, fNine),
                t(5386, "год", RtfAlignRight, RtfSideLines), box(5670, fYearMark),
                t(7938, "Календарного года", RtfAlignRight, RtfSideLines), box(9072, fYear), none(9639, RtfLeft)}),
      spacer(2),
      BlockRow({heading(9743, "Тип сведений:")}),
      BlockRow({none(77, RtfRight), box(361, fInitial), t(9661, initial, RtfAlignLeft, RtfLeft)}),
      FrameTop2 ? BlockRow({frameTop(2346, RtfTop | RtfLeft), frameTop(9663, RtfTop | RtfRight)})
                : BlockRow({none(2346, RtfTop | RtfLeft), none(9663, RtfTop | RtfRight)}),
      BlockRow({none(77), box(361, fCorrective), t(2346, corrective, RtfAlignLeft, RtfLeft),
                tabbed(5465, "За отчетный период:\tI квартал"), box(5749, fCQ1),
                t(6996, "полугодие", RtfAlignRight), box(7280, fCQ2), t(8431, "9 месяцев", RtfAlignRight), box(8715, fCQ3),
                t(9169, "год", RtfAlignRight), box(9453, fCQ4, FrameTop2), none(9663, RtfSideLines)}),
      BlockRow({none(2346, RtfLeft), none(9663, RtfRight)}),
      BlockRow({none(77), box(361, fCancelling), t(2346, cancelling, RtfAlignLeft, RtfLeft),
                none(6315), t(8583, "Календарного года", RtfAlignLeft, RtfRight), box(9434, fCorrYear),
                none(9663, RtfRight)}),
      BlockRow({none(2346, RtfLeft), none(9663, RtfRight)}),
      BlockRow({none(77, RtfLeft), none(361),
                t(6315, "Регистрационный номер ПФР в корректируемый период", RtfAlignRight, RtfRight),
                box(9434, fCorrReg), none(9663, RtfRight)}),
      BlockRow({none(2346, RtfLeft | RtfBottom), none(9663, RtfBottom | RtfRight)}),
      spacer(4),
      title("Договор (тип договора), заключенный с застрахованным лицом:"),
      built({box(283, fLabour), CellText(1701, "- трудовой;", RtfAlignLeft, RtfSideLines, 8),
                box(1984, fCivil), CellText(5103, "- гражданско-правовой", RtfAlignLeft, RtfSideLines, 8)}),
      spacer(4),
      title("Сведения о застрахованном лице:"),
      built({CellText(1701, "Фамилия", RtfAlignLeft, RtfNoSides, 8), val(6237, fSurname)}),
      built({CellText(1701, "Имя", RtfAlignLeft, RtfNoSides, 8), val(6237, fFirstName)}),
      built({CellText(1701, "Отчество", RtfAlignLeft, RtfNoSides, 8), val(6237, fPatronymic)}),
      built({CellText(1701, "Страховой номер", RtfAlignLeft, RtfNoSides, 8), val(6237, fSnils)}),
      spacer(4),
      title("Сведения о сумме выплат и иных вознаграждений, начисленных в пользу физического лица"),
      BlockRow({merged(2268, "", 1), merged(3969, "Сумма выплат и иных вознаграждений", 1),
                head(9639, "в том числе на которые начислены страховые взносы на обязательное пенсионное страхование")}),
      BlockRow({merged(2268, "", 2), merged(3969, "", 2),
                head(6804, "входящих в базу для начисления страховых взносов, не превышающую предельную"),
                head(9639, "входящих в базу для начисления страховых взносов, превышающую предельную")}),
    };
    // Row m takes three amounts from m * 3 on: m = 0 is the total with "ЧК", "ЧдК", "ЧхК", and m =
    // 2 is the second month with "Ч2", "Чд2", "Чх2". The first label of months is therefore the
    // total's.
    for (int m = 0; m < 4; ++m)
      b.push_back(BlockRow({head(2268, months[m]), sum(3969, m * 3), sum(6804, m * 3 + 1), sum(9639, m * 3 + 2)}));
    b.push_back(spacer(4));
    b.push_back(title("Сведения о сумме выплат и иных вознаграждений застрахованного лица, занятого на "
                      "соответствующих видах работ, на которые начислены страховые взносы по "
                      "дополнительному тарифу"));
    b.push_back(BlockRow({head(2268, ""),
        head(5953, "Сумма выплат и иных вознаграждений, начисленных застрахованному лицу, занятому на видах "
                   "работ, указанных в подпункте 1 пункта 1 статьи 27 Федерального закона от 17.12.2001 "
                   "\"О трудовых пенсиях в Российской Федерации\""),
        head(9639, "Сумма выплат и иных вознаграждений, начисленных застрахованному лицу, занятому на видах "
                   "работ, указанных в подпунктах 2-18 пункта 1 статьи 27 Федерального закона от 17.12.2001 "
                   "\"О трудовых пенсиях в Российской Федерации\"")}));
    // Here a row has two amounts, counted from 12: m = 0 reads "Ч1К" and "Ч2К", m = 2 reads
    // positions 16 and 17, "Ч12" and "Ч22".
    for (int m = 0; m < 4; ++m)
      b.push_back(BlockRow({head(2268, months[m]), sum(5953, 12 + m * 2), sum(9639, 13 + m * 2)}));
    b.push_back(spacer(4));
    b.push_back(title("Сведения о начисленных и уплаченных страховых взносах на обязательное пенсионное "
                      "страхование за последние три месяца отчетного периода"));
    b.push_back(BlockRow({head(4820, "Страховые взносы на страховую часть трудовой пенсии"),
                          head(9639, "Страховые взносы на накопительную часть трудовой пенсии")}));
    b.push_back(BlockRow({head(2410, "начислено"), head(4820, "уплачено"), head(7229, "начислено"),
                          head(9639, "уплачено")}));
    b.push_back(BlockRow({sum(2410, 20), sum(4820, 21), sum(7229, 22), sum(9639, 23)}));
    b.push_back(spacer(4));
    b.push_back(title("Период работы за последние три месяца отчетного периода"));
    // Its other rows (those it takes from the SZV-6-1 form, and its tables) stand at that
    // form's 57 twips with its frame, else with its own rows.
    for (TRtfBlock &row : b)
      if (!row.Cells.empty() && !row.Left)
        row.Left = FrameTop2 ? FormLeft : Form64Left;
    return b;
  };
  // clang-format on
  static const auto heads = [&make] {
    // All 16 combinations are made at the first call. The bits 8, 4, 2 and 1 stand for Blank,
    // ApprovalRight, Plain and Frame2 and must match the sum in the return: Blank with Frame2 is
    // entry 9. The lambdas captured by reference are used during this one initialisation and not
    // afterwards, so keeping the result static holds no link to them.
    std::array<std::vector<TRtfBlock>, 16> all;
    for (int i = 0; i < 16; ++i)
      all[size_t(i)] = make(i & 8, i & 4, i & 2, i & 1);
    return all;
  }();
  return heads[size_t(Blank * 8 + ApprovalRight * 4 + Plain * 2 + Frame2)];
}

// Under a statement's period: the pack's information kind and the calculation's period, when
// the pack is of another period.
std::string PeriodKindLine(TLegacyEdition &Edition, const TPackUse &Use) {
  const pfr::TPfrReport &r = Edition.Report();
  // The padding decides whether equal periods are seen as equal: a pack period "3" against a
  // report period "03" counts as the same when PeriodLinePadded is set, and otherwise brings the
  // line out.
  const std::string period =
      Edition.Rules.PeriodLinePadded ? StrPadLeft(Use.PackPeriod, '0', 2) : Use.PackPeriod;
  if (Use.PackYear == r.ReportYear && period == r.ReportPeriod)
    return {};
  static const char *const kinds[] = {
      "(Исходные в периоде: ", "(Корректирующие в периоде: ", "(Отменяющие в периоде: "};
  // A kind outside 0 to 2, an unset -1 among them, is named as "ИНЫЕ". The result is finished RTF
  // with its texts already escaped, so callers put it inside their own group and must not escape
  // it again.
  return RtfEscaped(Use.PackKind >= 0 && Use.PackKind <= 2 ? kinds[Use.PackKind]
                                                           : "(ИНЫЕ в периоде: ") +
         "{\\b " + RtfEscaped(r.ReportYear + "." + r.ReportPeriod) + "})\\par ";
}

// The text lines Text wraps to in a cell of Width characters (counted short): broken at blanks
// and after hyphens, a word longer than the width on lines of its own.
int ListWraps(const std::string &Text, size_t Width) {
  // An estimate, made without font measures. With Width 10 the text "abcdef ghijk" is a piece of 7
  // with its blank, then one of 5; 7 + 5 exceeds 10, so it takes two lines. An empty text counts
  // as one line.
  int lines = 1;
  size_t used = 0, word = 0;
  const auto place = [&] {
    // The test for used > 0 keeps a long first word from counting an empty line before it.
    if (used > 0 && used + word > Width) {
      ++lines;
      used = 0;
    }
    // A word of 25 characters at Width 10 adds two lines and leaves 5 characters on the third,
    // where the next word may still join it.
    for (; word > Width; word -= Width)
      ++lines;
    used += word;
    word = 0;
  };
  for (const char c : Text) {
    ++word;
    if (c == ' ' || c == '-')
      place();
  }
  // The text seldom ends with a blank or a hyphen, so the last word is still waiting and is placed
  // here.
  place();
  return lines;
}

// The rows of a list under its head row, which stands at the top of every sheet as the form
// has it. LibreOffice, the house's viewer, does not repeat a row marked \trhdr, so a sheet
// takes as many rows as it holds (the first fewer, under the list's title) and the next starts
// with the head again; a row whose names wrap in their cell of Width characters takes the room
// of its lines, each further line a little less than a row (fault mended: counted as one row,
// it pushed the last rows of its sheet onto a sheet of their own without the head).
constexpr int ListRoomFirstSheet = 55 * 20, ListRoomPerSheet = 60 * 20, ListRowRoom = 20,
              ListLineRoom = 17;
void ListTableWrite(TRtfPage &Page, const TRtfBlock &Head, int Lines, size_t Width,
                    const std::function<std::string(int Line)> &Names,
                    const std::function<void(int Line, const std::string &Names)> &Row) {
  RtfBlocksWriteAt(Page, {Head}, {}, ListLeft);
  int room = ListRoomFirstSheet;
  for (int line = 0; line < Lines; ++line) {
    const std::string names = Names(line);
    const int takes = ListRowRoom + (ListWraps(names, Width) - 1) * ListLineRoom;
    // A fresh later sheet has its full room, so the second test lets a row taller than a whole
    // sheet be written there instead of breaking again and leaving a sheet with the head alone.
    // The first sheet starts below that room and may break at any row.
    if (takes > room && room < ListRoomPerSheet) {
      Page.PageWrite(1, true);
      RtfBlocksWriteAt(Page, {Head}, {}, ListLeft);
      room = ListRoomPerSheet;
    }
    room -= takes;
    // Hands over the same text that was measured, so the row printed is the row the room was taken
    // for.
    Row(line, names);
  }
}

// A line's surname, first name and patronymic, each trimmed, a blank after the surname and
// after the first name, either of them empty or not.
std::string ListNames(const TPrintList &List, int Line) {
  return StrTrim(List.Cell(Line, 2)) + " " + StrTrim(List.Cell(Line, 3)) + " " +
         StrTrim(List.Cell(Line, 4));
}

// Leaves the document open: FormsDocumentWrite has written the head before it, and the cards'
// pages follow it.
void ListRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPrintList &List) {
  const pfr::TPfrReport &r = Edition.Report();
  Page.TextParWrite("Список застрахованных лиц, на которых предоставляются сведения",
                    {.Size = 24, .Align = RtfAlignCentre});
  Page.TextParWrite("Наименование организации:", {.Size = 24, .Align = RtfAlignCentre});
  Page.TextParWrite(StrTrim(r.ReportFirmName),
                    {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true});
  Page.ParWrite(24);
  const TRtfBlock head = {
      .Cells = {CellText(426, "№", RtfAlignCentre, RtfSides),
                CellText(10081, "Фамилия имя отчество", RtfAlignCentre, RtfSides)},
      .Extra = "\\trhdr"};
  const auto names = [&List](int Line) { return ListNames(List, Line); };
  // The 85 characters belong to the name cell from 426 to 10081, about 114 twips a character, the
  // same ratio as the 50 that DebtRtfWrite gives its narrower cell. Moving the edges means
  // changing the width with them.
  ListTableWrite(Page, head, List.Lines, 85, names, [&](int line, const std::string &names) {
    RtfBlocksWriteAt(Page,
                     {BlockRow({{426, RtfSides, "", 0, RtfAlignCentre, false, 20},
                                {10081, RtfSides, "", 1, RtfAlignLeft, false, 20}})},
                     {StrOfInt(line + 1), names}, ListLeft);
  });
  Page.ParWrite(24);
  HeadSignatureWrite(Page, r);
  Page.ParWrite(24);
}

} // namespace

TReportMarks ReportMarksOf(TLegacyEdition &Edition, const std::string &InfoKind,
                           const TPackUse &Use, bool Nova) {
  TReportMarks m;
  const std::string year = Edition.Report().ReportYear, period = Edition.Report().ReportPeriod;
  // An unset mark is a blank here and not an empty text; code that tests a mark has to trim it
  // first.
  const auto x = [](bool On) { return std::string(On ? "X" : " "); };
  // In the half-years' year the four ordinary marks stay empty and in any other year the two
  // half-year ones do, so the form never shows the report's period in both places.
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
  // The pack's period is its last month: "06" gives 2 and ticks the second box, "12" gives 4. A
  // result outside 1 to 4 ticks none.
  const int32_t quarter = IntOfStr(Use.PackPeriod) / 3;
  for (int i = 0; i < 4; ++i)
    m.Corr[size_t(i)] = x(quarter == i + 1);
  m.CorrYear = Use.PackYear;
  // For this form the corrected period's marks and year stay set for an initial pack as well; the
  // clearing further down is for SZV-6-4 alone.
  if (!Nova)
    return m;
  // The SZV-6-4 form's unset information-type and contract marks: a blank or empty, by edition.
  const std::string unset = Edition.Rules.Szv64MarksBlank ? " " : "";
  const auto mark = [&unset](bool On) { return On ? std::string("X") : unset; };
  // Written a second time over the values above, because the unset mark of the SZV-6-4 form
  // follows the edition.
  m.Initial = mark(InfoKind == "исходные");
  m.Corrective = mark(InfoKind == "корректирующие");
  m.Cancelling = mark(InfoKind == "отменяющие");
  // An initial pack corrects nothing, so the four marks and the year set above are emptied; other
  // kinds get the corrected registration number instead. An unknown kind is treated as a
  // correction too.
  if (InfoKind == "исходные") {
    m.Corr = {};
    m.CorrYear.clear();
  } else {
    m.CorrRegNumber = Use.CorrRegNumber;
  }
  // These are the pack's marks; FormValues uses them for a card that names no contract type of its
  // own.
  m.Labour = mark(Use.PackContract == "трудовой");
  m.CivilLaw = mark(Use.PackContract == "гражданско-правовой");
  return m;
}

// Gives back a reader for a print's lines and reads nothing yet. It keeps View and Use by
// reference, so both must live as long as the reader does, while Rows is its own copy and may be
// dropped by the caller.
std::function<bool(int Line, TLxBInfo &Card)> RowCardsRead(TLxBVisIt &View, TLxBUseIt &Use,
                                                           std::vector<int> Rows) {
  struct TRead {
    std::vector<std::string> Codes;
    TCardTexts Cards;
    bool Done = false;
  };
  // Shared, because a std::function is copied freely: every copy of the reader then uses the one
  // set of loaded cards and none loads them again.
  auto read = std::make_shared<TRead>();
  return [&View, &Use, Rows = std::move(Rows), read](int Line, TLxBInfo &Card) {
    // The first call for any line collects the codes of all lines and loads the cards together;
    // later calls just look their card up. Changes made to the list after that first call are not
    // seen.
    if (!read->Done) {
      for (int row : Rows) {
        std::string code;
        if (row >= 0)
          View.ItemCode.CodeGet(row, "", code);
        // Pushed even when the row is negative and the code empty, so that a code's position
        // remains its line number.
        read->Codes.push_back(code);
      }
      read->Cards.Load(Use, read->Codes);
      read->Done = true;
    }
    // A line out of range counts as an unreadable card, which the prints already know how to
    // handle.
    if (Line < 0 || size_t(Line) >= read->Codes.size())
      return false;
    return read->Cards.Read(read->Codes[size_t(Line)], Card);
  };
}

TPrintList PrintListOf(TLxBVisIt &View, TLxBUseIt &Use, const std::vector<int> &Rows) {
  TPrintList list;
  list.Lines = int(Rows.size());
  // Keeps its own copy of the rows but View by reference. A negative row reads as empty text; Line
  // itself is not checked and must lie within 0 and Lines - 1, unlike in CardRead.
  list.Cell = [&View, Rows](int Line, int Col) {
    std::string text;
    if (Rows[size_t(Line)] >= 0)
      View.CellGet(Col, Rows[size_t(Line)], "", text);
    return text;
  };
  list.CardRead = RowCardsRead(View, Use, Rows);
  // Asks the view at the moment of printing, so a total belongs to the list as it is then, not as
  // it was when this object was made.
  list.Total = [&View](int Col) { return View.TotalGet(Col); };
  return list;
}

// Parts without a name are passed over together with their comma. A name N with the abbreviation S
// prints as "N S" for РРН and РЙН and as "S N" for РГН, РПН and РУН; a house number 5 under РД
// prints as "Д. 5". An abbreviation without a name prints nothing.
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

// Takes line numbers counted from one, as CardPagesWrite and SZV6ListRtfWrite collect them, and
// stays silent for a print that read every card.
void UnreadLinesShow(const std::vector<int> &Unread) {
  if (Unread.empty())
    return;
  std::string lines;
  for (int n : Unread)
    lines += (lines.empty() ? "" : ", ") + StrOfInt(n);
  MsgOK("Сообщение", "\rНе напечатаны карточки строк: " + lines + "\r", "Продолжить");
}

void CardPagesWrite(TRtfPage &Page, const TPrintList &List, std::vector<int> &Unread,
                    const std::function<void(TLxBInfo &Card)> &Form) {
  // Emptied first, so that a vector used for an earlier print does not bring its lines into this
  // notice.
  Unread.clear();
  for (int line = 0; line < List.Lines; ++line) {
    // A new card for each line: no field of the previous person can remain in a form whose own
    // card lacks it.
    TLxBase card;
    // A card that cannot be read was passed over without a word: the notice after the print
    // names its line, so it gets no empty page of its own.
    if (!List.CardRead || !List.CardRead(line, card)) {
      Unread.push_back(line + 1);
      continue;
    }
    // Exactly its size: after a form that fills its page a break at the font's line left a
    // blank sheet.
    Page.PageWrite(1, true);
    Form(card);
  }
}

namespace {

// The document of the forms: the list of insured persons, then Form of each readable card on
// a page of its own.
void FormsDocumentWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPrintList &List,
                        std::vector<int> &Unread, const std::function<void(TLxBInfo &Card)> &Form) {
  // The order matters to the pages: the list fills the first sheets and leaves the break to
  // CardPagesWrite, which makes one before each form. No empty sheet follows the last form, and a
  // list without readable cards ends after its table.
  Page.HeadWrite(LegacyPacksRtfHead(540, "Приложение 1", Edition.Rules.HeadFontsMincho));
  ListRtfWrite(Page, Edition, List);
  CardPagesWrite(Page, List, Unread, Form);
  Page.EndWrite();
}

} // namespace

void SZV6CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                       const TPrintList &List, const std::string &Category,
                       const TReportMarks &Marks, std::vector<int> &Unread) {
  FormsDocumentWrite(Page, Edition, List, Unread, [&](TLxBInfo &Card) {
    // Computed once for a card and used for the head and the foot, which lie on either side of the
    // period table. That table builds its own short vectors, so its indexes have nothing to do
    // with these.
    const std::vector<std::string> values = FormValues(Edition, Card, Category, Marks);
    RtfBlocksWriteAt(Page, FormHead(Edition.Rules.Szv61Gaps8), values, FormLeft);
    PeriodTableWrite(Page, Card, Use, false);
    RtfBlocksWriteAt(Page, FormFoot(Edition.Rules.Szv61Gaps8, Edition.Rules.SignatureNameCentred),
                     values, FormLeft);
  });
}

void SZV64CardsRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                        const TPrintList &List, const std::string &Category,
                        const TReportMarks &Marks, std::vector<int> &Unread) {
  // Both SZV-6-4 forms set the head's name from its cell's left.
  static const std::vector<TRtfBlock> foot = FormFootOf(9, 0, 0, RtfAlignLeft),
                                      foot61 = FormFootOf(9, 9, 0, RtfAlignLeft);
  FormsDocumentWrite(Page, Edition, List, Unread, [&](TLxBInfo &Card) {
    // Not constant as in the SZV-6-1 print: the head's name, which FormValues joined by
    // HeadNameWhole, is replaced below by this form's own rule.
    std::vector<std::string> values = FormValues(Edition, Card, Category, Marks);
    std::string name = values[fName];
    values[fBossName] = HeadFullName(Edition.Report(), Edition.Rules.Szv64NamesWhole);
    if (Edition.Rules.Szv64NamesWhole)
      name = StrTrim(Card.FieldGet("ФАМ", "") + " " + Card.FieldGet("ИМЯ", "") + " " +
                     StrTrim(Card.FieldGet("ОТЧ", "")));
    std::string number = StrTrim(Card.FieldGet("ТБН", "")), snils = values[fSnils];
    // Tested last, so it wins over the spelling chosen by Szv64NamesWhole when both rules are set.
    // It touches the log line alone: the form prints surname, first name and number from values.
    if (Edition.Rules.Szv64FormLogAsStored) {
      number = Card.FieldGet("ТБН", "");
      snils = Card.FieldGet("СРН", "");
      name = StrTrim(Card.FieldGet("ФАМ", "") + " " +
                     StrTrim(Card.FieldGet("ИМЯ", "") + " " + Card.FieldGet("ОТЧ", "")));
    }
    // Has to come before PeriodTableWrite, whose indented lines about moved starts and ends belong
    // under the person named here.
    LogWrite(0, " (" + number + ") \"" + snils + "\" " + name);
    RtfBlocksWriteAt(Page,
                     Form64Head(Edition.Rules.Szv64TypeBlank, Edition.Rules.Szv64ApprovalAsSzv61,
                                Edition.Rules.Szv64HeadingsAsSzv61,
                                Edition.Rules.Szv64BlocksAsSzv61),
                     values, FormLeft);
    PeriodTableWrite(Page, Card, Use, true);
    // One of the two feet begins with a table row; without a paragraph between them its rows would
    // run on directly from the rows of the period table.
    Page.TextParWrite("", {.Size = 8});
    RtfBlocksWriteAt(Page, Edition.Rules.Szv64BlocksAsSzv61 ? foot61 : foot, values, FormLeft);
    Page.TextParWrite("", {.Size = 4});
  });
}

// Works from the list's cells and totals and reads no card, so it needs no list of unread lines.
// Columns 9 and 13 are the balances of the two parts, the same columns PackStatementRtfWrite sets
// under the paid sums.
void DebtRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                  const TPrintList &List) {
  const pfr::TPfrReport &r = Edition.Report();
  Page.HeadWrite(LegacyPacksRtfHead(540, "Приложение 1", Edition.Rules.HeadFontsMincho));
  // Raw RTF: plain texts go through RtfEscaped, the line from PeriodKindLine is already escaped,
  // and the last brace closes the group opened with the font.
  Page.Put("\\pard\\plain\\qc{\\f1\\fs24 " +
           RtfEscaped("Задолженности на конец отчетного периода: ") + "{\\b " +
           RtfEscaped(Use.PackYear + "." + StrPadLeft(Use.PackPeriod, '0', 2)) + "}\\par " +
           PeriodKindLine(Edition, Use) + "}");
  Page.TextParWrite(StrTrim(r.ReportFirmName),
                    {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true});
  Page.ParWrite(24);
  // clang-format off
  TRtfBlock head = BlockRow({CellText(426, "№", RtfAlignCentre, RtfSides), CellText(2127, "СНИЛС", RtfAlignCentre, RtfSides),
      CellText(7813, "Фамилия имя отчество", RtfAlignCentre, RtfSides), CellText(8947, "Страхов.", RtfAlignCentre, RtfSides),
      CellText(10081, "Накопит.", RtfAlignCentre, RtfSides)});
  head.Extra = "\\trhdr"; // on every sheet
  // An edition without framed rows underlines each person and leaves the total line bare; a framed
  // one draws all sides on both. Both settings follow one rule so that rows and total match.
  const int sides = Edition.Rules.DebtRowsFramed ? RtfSides : RtfBottom;
  const int totalSides = Edition.Rules.DebtRowsFramed ? RtfSides : RtfNoSides;
  const std::vector<TRtfCellOf> row = {{426, sides, "", 0, RtfAlignCentre, false, 20}, {2127, sides, "", 1, RtfAlignLeft, false, 20},
      {7813, sides, "", 2, RtfAlignLeft, false, 20}, {8947, sides, "", 3, RtfAlignRight, false, 20},
      {10081, sides, "", 4, RtfAlignRight, false, 20}};
  // clang-format on
  const auto names = [&List](int Line) { return ListNames(List, Line); };
  ListTableWrite(Page, head, List.Lines, 50, names, [&](int line, const std::string &names) {
    RtfBlocksWriteAt(Page, {BlockRow(row)},
                     {StrOfInt(line + 1), StrTrim(List.Cell(line, 5)), names,
                      StrTrim(List.Cell(line, 9)), StrTrim(List.Cell(line, 13))},
                     ListLeft);
  });
  // The totals are the list's own and not a sum of the printed rows, so they follow whatever the
  // view counts.
  RtfBlocksWriteAt(Page,
                   {BlockRow({CellEmpty(426, totalSides),
                              CellEmpty(2127, totalSides),
                              {7813, totalSides, "ИТОГО", -1, RtfAlignLeft, true, 20},
                              CellValue(8947, 0, totalSides, RtfAlignRight),
                              CellValue(10081, 1, totalSides, RtfAlignRight)})},
                   {List.Total(9), List.Total(13)}, ListLeft);
  Page.ParWrite(24);
  HeadSignatureWrite(Page, r);
  Page.ParWrite(24);
  Page.EndWrite();
}

// Cancelling packs, and cards with none of the keys filled, get an empty cell. Otherwise every one
// of the ten parts keeps its place between commas, filled or not: a card with the name N under РГН
// alone prints ", , , , N, , , , , ". FormAddressLine, by contrast, closes up over missing parts,
// so neither can replace the other.
std::string RegisterAddressLine(TLxBInfo &Card, int32_t PackKind, bool AbbrevBlank) {
  static const char *const keys[] = {"РС",  "РСН", "РИ",  "РР",  "РРН", "РРС", "РЙ",
                                     "РЙН", "РЙС", "РГ",  "РГН", "РГС", "РП",  "РПН",
                                     "РПС", "РУ",  "РУН", "РУС", "РД",  "РО",  "РК"};
  const auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  if (PackKind == 2 ||
      std::none_of(std::begin(keys), std::end(keys), [&](const char *k) { return !f(k).empty(); }))
    return {};
  // Name key, abbreviation key after the name, label before it.
  static const struct {
    const char *Name, *Short, *Label;
  } parts[] = {{"РСН", nullptr, nullptr}, {"РИ", nullptr, nullptr}, {"РРН", "РРС", nullptr},
               {"РЙН", "РЙС", nullptr},   {"РГН", "РГС", nullptr},  {"РПН", "РПС", nullptr},
               {"РУН", "РУС", nullptr},   {"РД", nullptr, "ДОМ"},   {"РО", nullptr, "КОРП."},
               {"РК", nullptr, "КВ."}};
  std::string line;
  // Marks the first place and not the first filled part; testing whether line is empty would lose
  // the commas of empty leading places.
  bool first = true;
  for (const auto &p : parts) {
    if (!first)
      line += ", ";
    first = false;
    const std::string name = f(p.Name);
    if (name.empty())
      continue;
    if (p.Label)
      line += std::string(p.Label) + " ";
    line += name;
    // With AbbrevBlank set a name without an abbreviation still gets its blank, so "N" is followed
    // by a space before the comma.
    if (p.Short && (AbbrevBlank || !f(p.Short).empty()))
      line += " " + f(p.Short);
  }
  return line;
}

namespace {

// The register's values: the head's as a form has them, the person count after them.
constexpr int rCount = fValues;

// The register head of a landscape sheet.
std::vector<TRtfBlock> RegisterHead(const TLegacyEdition &Edition) {
  // Depends on the edition through the title's weight, so it is built at each call;
  // SZV6ListRtfWrite calls it once and repeats the result on its sheets. Its cells use the indexes
  // of FormValues, with rCount for the one value added after them.
  const auto t = [](int Edge, const char *Text, int Align = RtfAlignLeft, int Sides = RtfNoSides) {
    return CellText(Edge, Text, Align, Sides, 10);
  };
  const auto val = [](int Edge, int Value) { return CellValue(Edge, Value); };
  const auto box = [](int Edge, int Value) { return CellBox(Edge, Value); };
  // Rows of 2 points that draw the correction's frame: the caller gives the sides, top corners
  // first, then the plain sides, then the bottom corners.
  const auto frame = [](int Left, int Right) {
    return BlockRow({{7365, Left, "", -1, RtfAlignLeft, false, 4},
                     {14692, Right, "", -1, RtfAlignLeft, false, 4}});
  };
  // A row and not a paragraph, so that the rows above and below it stay one table.
  const TRtfBlock spacer = BlockRow({{7365, RtfNoSides, "", -1, RtfAlignLeft, false, 4},
                                     {14692, RtfNoSides, "", -1, RtfAlignLeft, false, 4}});
  const bool bold = Edition.Rules.RegisterTitleBold;
  // clang-format off
  return {
      BlockRow({CellEmpty(7371), CellText(14629, Approval61, RtfAlignRight, RtfNoSides, 6)}),
      BlockGap(4),
      BlockRow({t(1683, "Форма СЗВ-6-2", RtfAlignCentre, RtfBottom), t(4301, "Код по ОКУД", RtfAlignRight, RtfRight),
                CellEmpty(5423, RtfSides), t(13418, "Код по ОКПО", RtfAlignRight, RtfSideLines), CellEmpty(14511, RtfSides)}),
      BlockPar("РЕЕСТР", RtfAlignCentre, bold, 13),
      BlockPar("СВЕДЕНИЙ О НАЧИСЛЕННЫХ И УПЛАЧЕННЫХ СТРАХОВЫХ ВЗНОСАХ НА ОБЯЗАТЕЛЬНОЕ ПЕНСИОННОЕ "
               "СТРАХОВАНИЕ И СТРАХОВОМ СТАЖЕ ЗАСТРАХОВАННЫХ ЛИЦ", RtfAlignCentre, bold, 13),
      BlockRow({t(7365, "Реквизиты страхователя, передающего реестр:"), t(14692, "Отчетный период:")}),
      spacer,
      BlockRow({t(3177, "Регистрационный номер в ПФР"), val(7365, fNumPFR),
                t(8509, "I квартал", RtfAlignCentre, RtfRight), box(8738, fQ1),
                t(10112, "I полугодие", RtfAlignCentre, RtfSideLines), box(10341, fHalf),
                t(11486, "9 месяцев", RtfAlignCentre), box(11715, fNine),
                t(12402, "год", RtfAlignCentre), box(12631, fYearMark), CellEmpty(14692, RtfLeft)}),
      spacer,
      BlockRow({t(561, "ИНН"), val(3553, fInn), t(4176, "КПП"), val(7365, fKpp),
                t(9350, "Календарного года"), val(10659, fYear), CellEmpty(14692)}),
      spacer,
      BlockRow({t(3682, "Наименование организации (краткое)"), val(7365, fShortName),
                t(14692, "Отчетный период 2010 года:")}),
      spacer,
      BlockRow({t(3682, "Код категории застрахованного лица"), val(7365, fCategory),
                t(8738, "I полугодие", RtfAlignCentre, RtfRight), box(8967, fHalf2010),
                t(9654, "год", RtfAlignCentre), box(9883, fYear2010), CellEmpty(14692, RtfLeft)}),
      spacer,
      BlockRow({t(2803, "Дата представления в ПФР"), CellEmpty(7365, RtfBottom),
                t(11594, "Количество застрахованных лиц по реестру"), val(14692, rCount)}),
      spacer,
      BlockRow({t(7365, "Тип сведений:"), CellEmpty(14692)}),
      spacer,
      BlockRow({CellEmpty(77, RtfRight), box(318, fInitial), t(7365, "- исходные", RtfAlignLeft, RtfLeft), CellEmpty(14692)}),
      spacer,
      frame(RtfTop | RtfLeft, RtfTop | RtfRight),
      BlockRow({CellEmpty(77, RtfSideLines), box(318, fCorrective), t(7365, "- корректирующие", RtfAlignLeft, RtfLeft),
                t(8509, "I квартал", RtfAlignCentre, RtfRight), box(8738, fCQ1),
                t(10112, "полугодие", RtfAlignCentre), box(10341, fCQ2),
                t(11486, "9 месяцев", RtfAlignCentre), box(11715, fCQ3),
                t(12402, "год", RtfAlignCentre), box(12631, fCQ4), CellEmpty(14692, RtfSideLines)}),
      frame(RtfLeft, RtfRight),
      BlockRow({CellEmpty(77), box(318, fCancelling), t(7365, "- отменяющие", RtfAlignLeft, RtfLeft),
                t(9350, "Календарного года"), val(10659, fCorrYear), CellEmpty(14692, RtfRight)}),
      frame(RtfLeft | RtfBottom, RtfBottom | RtfRight),
  };
  // clang-format on
}

// Edges of the register's table.
constexpr int RegisterEdges[] = {561, 2602, 4098, 6196, 7614, 9032, 10450, 11868, 13286, 14704};

// Repeated on every sheet of the register, in full and compact form alike. It writes a caption,
// two head rows with merged cells and a row of column numbers.
void RegisterTableHeadWrite(TRtfPage &Page) {
  Page.TextParWrite("Страховые взносы за последние три месяца (в 2010 году за шесть месяцев) "
                    "отчетного периода по застрахованным лицам",
                    {.Size = 24, .Align = RtfAlignCentre});
  const auto h = [](int Edge, const char *Text) {
    return CellText(Edge, Text, RtfAlignCentre, RtfSides, 8);
  };
  // The first four heads stand on lines of their own, each cell merged down over the second
  // row; they go in as values, whose lines become paragraphs of their cell.
  const std::vector<std::string> heads = {
      "№\nп/п", "Ф.И.О.\nзастрахованного\nлица", "Страховой номер\nиндивидуального лицевого счета",
      "Адрес для направления информации о состоянии индивидуального лицевого счета:"};
  const auto down = [](int Edge, int Value, int Merge) {
    return TRtfCellOf{.Edge = Edge,
                      .Sides = RtfSides,
                      .Value = Value,
                      .Align = RtfAlignCentre,
                      .Size = 16,
                      .Merge = Merge};
  };
  // clang-format off
  std::vector<TRtfBlock> blocks = {
      BlockRow({down(561, 0, 1), down(2602, 1, 1), down(4098, 2, 1), down(6196, 3, 1),
                h(9032, "Сумма страховых взносов на страховую часть трудовой пенсии"),
                h(11868, "Сумма страховых взносов на накопительную часть трудовой пенсии"),
                h(14704, "Период работы:")}),
      BlockRow({down(561, -1, 2), down(2602, -1, 2), down(4098, -1, 2), down(6196, -1, 2),
                h(7614, "Начислено"), h(9032, "Уплачено"), h(10450, "Начислено"), h(11868, "Уплачено"),
                h(13286, "с (дд.мм.гг)"), h(14704, "по (дд.мм.гг)")}),
  };
  // clang-format on
  // The two rows whose heads merge down stay together on one sheet.
  blocks[0].Extra = "\\trkeep\\trkeepfollow";
  blocks[1].Extra = "\\trkeep";
  // One number for each of the ten entries of RegisterEdges. A new column there also needs an
  // entry here and in the sizes, aligns and values of RegisterRowWrite, since the loops run by the
  // edges.
  static const char *const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  TRtfBlock third = BlockRow({});
  for (size_t i = 0; i < std::size(RegisterEdges); ++i)
    third.Cells.push_back(h(RegisterEdges[i], numbers[i]));
  blocks.push_back(third);
  RtfBlocksWriteAt(Page, blocks, heads, FormLeft);
}

// The first service period of the card within the pack's period, as two dates; empty without.
std::pair<std::string, std::string> RegisterPeriodOf(TLxBInfo &Card, const TPackUse &Use) {
  // Only a card without a start has no period; a start of blanks reads as the empty text,
  // which clips to the pack's beginning.
  TLxBase blankStart;
  // True for a start that is present but blank; a missing start is left to PackPeriodsOf with the
  // card itself.
  const bool blank = Card.ItemFind("С1") && StrTrim(Card.FieldGet("С1", "")).empty();
  if (blank) {
    // The substitute card holds one period from the pack's beginning to the card's own end. That
    // is enough, as the call below asks for the first period and just its dates are used.
    blankStart.ItemAdd("С1", Use.PeriodBegin);
    blankStart.ItemAdd("С2", Card.FieldGet("С2", ""));
  }
  const std::vector<TPackPeriod> p =
      PackPeriodsOf(blank ? blankStart : Card, Use.PeriodBegin, Use.PeriodEnd, true);
  // The row is still printed, with both date cells empty.
  if (p.empty())
    return {};
  return {YMDToDateText(p[0].Start, p[0].Start), YMDToDateText(p[0].End, p[0].End)};
}

void RegisterRowWrite(TRtfPage &Page, const TLegacyEdition &Edition, TLxBInfo &Card,
                      const TPackUse &Use, int Number) {
  const auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  const auto [start, end] = RegisterPeriodOf(Card, Use);
  // Value i belongs to column i of RegisterEdges, sizes and aligns; the row is built below from
  // that match alone.
  const std::vector<std::string> values = {
      StrOfInt(Number),
      Joined(f("ФАМ"), Joined(f("ИМЯ"), f("ОТЧ"))),
      f("СРН"),
      RegisterAddressLine(Card, Use.PackKind, Edition.Rules.RegisterAbbrevBlank),
      f("ССЧ"),
      f("УСЧ"),
      f("СНЧ"),
      f("УНЧ"),
      start,
      end};
  // In half-points: most columns stand in 10 points, the insurance number in 9 and the address,
  // the longest text, in 7.
  static const int sizes[] = {20, 20, 18, 14, 20, 20, 20, 20, 20, 20};
  static const int aligns[] = {RtfAlignLeft,   RtfAlignLeft,  RtfAlignLeft,  RtfAlignLeft,
                               RtfAlignRight,  RtfAlignRight, RtfAlignRight, RtfAlignRight,
                               RtfAlignCentre, RtfAlignCentre};
  TRtfBlock row = BlockRow({});
  for (size_t i = 0; i < std::size(RegisterEdges); ++i)
    row.Cells.push_back({RegisterEdges[i], RtfSides, "", int(i), aligns[i], false, sizes[i]});
  RtfBlocksWriteAt(Page, {row}, values, FormLeft);
}

// The first cell ends at 6196 and so covers the first four columns. The sums are list columns 7
// and 8 for accrued and paid of one part, 11 and 12 for the other.
void RegisterTotalWrite(TRtfPage &Page, const TPrintList &List) {
  const auto sum = [](int Edge, int Value) {
    return TRtfCellOf{Edge, RtfSides, "", Value, RtfAlignRight, false, 20};
  };
  RtfBlocksWriteAt(Page,
                   {BlockRow({{6196, RtfSides, "Всего по реестру:", -1, RtfAlignLeft, true, 20},
                              sum(7614, 0),
                              sum(9032, 1),
                              sum(10450, 2),
                              sum(11868, 3),
                              CellEmpty(13286, RtfSides),
                              CellEmpty(14704, RtfSides)})},
                   {List.Total(7), List.Total(8), List.Total(11), List.Total(12)}, FormLeft);
}

// Written at the foot of every sheet, so each sheet of the register is signed on its own; the name
// is joined and placed by the same edition rules as on the SZV-6-1 form.
void RegisterSignatureWrite(TRtfPage &Page, const pfr::TPfrReport &R, bool NameWhole,
                            bool NameCentred) {
  const std::string name = HeadFullName(R, NameWhole);
  const int nameAlign = NameCentred ? RtfAlignCentre : RtfAlignLeft;
  // clang-format off
  RtfBlocksWriteAt(Page, {
      BlockGap(8),
      BlockRow({CellValue(3062, 0, RtfBottom, RtfAlignCentre), CellEmpty(3196), CellValue(8356, 1, RtfBottom, nameAlign),
                CellEmpty(8490), CellEmpty(9624, RtfBottom), CellEmpty(14727)}),
      BlockRow({CellText(3062, "(должность)", RtfAlignCentre, RtfTop, 6), CellEmpty(3196),
                CellText(8356, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), CellEmpty(8490),
                CellText(9624, "(подпись)", RtfAlignCentre, RtfTop, 6), CellEmpty(14727)}),
      BlockGap(8),
      BlockPar("Дата __________________\t\t\t\t\t\t\t\t\tМП", RtfAlignJustified, false, 10),
      BlockGap(1),
  }, {StrTrim(R.ReportBossJob), name}, FormLeft);
  // clang-format on
}

// The landscape head of the register and the pack statement.
TRtfHeadEdition LandscapeHead(const TLegacyEdition &Edition, int DefaultFont,
                              const TRtfPageSize &Size) {
  // The callers differ in the default font and the page alone; everything else here is common to
  // the register and the statement, so a change reaches both.
  return {.DefaultFont = DefaultFont,
          .Fonts = LegacyPacksRtfFonts(Edition.Rules.HeadFontsMincho),
          .Page = Size,
          .NormalSize = 24,
          .ExtraStyles = LegacyPlainTextStyles,
          .WhiteAgain = true,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = 1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

} // namespace

void SZV6ListRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                      const TPrintList &List, const std::string &Category,
                      const TReportMarks &Marks, std::vector<int> &Unread) {
  Unread.clear();
  // The sheet is A4 laid on its side: 16838 twips wide and 11906 high.
  Page.HeadWrite(LandscapeHead(Edition, 0, {16838, 11906, 1134, 1134, 567, 567, 709, 709}));
  bool full = true;
  // With five lines or fewer both forms come to the same single sheet, so the question is asked
  // from six lines on and the full form is taken without it.
  if (List.Lines >= 6)
    full = MsgOKCancelTextLast("Внимание", "Полная", "Компактная",
                               "\rУкажите требуемую форму документа.\rПолная: стандартные бланки "
                               "(5 сведений)\rКомпактная: 1 лист - 5 сведений, следующие - по "
                               "10.\r") == mrOK;
  // The head needs the report's values and the marks and no person's data, so FormValues gets an
  // empty card.
  TLxBase blank;
  std::vector<std::string> head = FormValues(Edition, blank, Category, Marks);
  // Must directly follow FormValues: the first text added lands at index fValues, which is rCount,
  // where the head looks for the number of persons.
  head.push_back(List.Total(1));
  const std::vector<TRtfBlock> registerHead = RegisterHead(Edition);
  const int last = List.Lines - 1;
  int line = 0;
  // The test stands at the end so that an empty list still gives one sheet with its heads, total
  // and signature. Twelve lines make sheets of 5, 5 and 2 in the full form, and of 5 and 7 in the
  // compact one.
  do {
    if (line == 0 || full)
      RtfBlocksWriteAt(Page, registerHead, head, FormLeft);
    RegisterTableHeadWrite(Page);
    const int perSheet = full || line == 0 ? 5 : 10;
    for (int i = 0; i < perSheet && line <= last; ++i) {
      TLxBase card;
      // Advanced before the card is read, so a line that cannot be read still counts towards the
      // sheet and the loop always moves on. The number shown starts at one, hence the minus one
      // when the card is asked for.
      const int number = ++line;
      if (List.CardRead && List.CardRead(number - 1, card))
        RegisterRowWrite(Page, Edition, card, Use, number);
      else
        // A line without a readable card left its person out without a word: the notice
        // after the print names it (house decision 7).
        Unread.push_back(number);
    }
    // True once the last line has been taken, which puts the total on the final sheet, above the
    // signature.
    if (line > last)
      RegisterTotalWrite(Page, List);
    RegisterSignatureWrite(Page, Edition.Report(), Edition.Rules.HeadNameWhole,
                           Edition.Rules.SignatureNameCentred);
    // A break goes between sheets and not after the last, which would leave an empty one.
    if (line <= last)
      Page.PageWrite(2, true);
  } while (line <= last);
  Page.EndWrite();
}

// Adds up the cards themselves instead of the list's totals, because the split by age group is not
// a column of the list. Lines whose card cannot be read are passed over and enter neither the sums
// nor the counts.
void RsvSumsRtfWrite(TRtfPage &Page, const TLegacyEdition &Edition, const TPrintList &List,
                     bool Nova) {
  Page.HeadWrite(LegacyPacksRtfHead(540, "Приложение 1", Edition.Rules.HeadFontsMincho));
  std::array<std::string, 3> old, young;
  std::array<int, 4> counts{};
  for (int line = 0; line < List.Lines; ++line) {
    TLxBase card;
    if (!List.CardRead || !List.CardRead(line, card))
      continue;
    const auto f = [&card](const char *Key) { return StrTrim(card.FieldGet(Key, "")); };
    // The group is told by the contribution and not by a birth date: a СНЧ of zero puts the whole
    // person with the older group, any other sum with the younger.
    auto &group = NumStrIsZero(f("СНЧ")) ? old : young;
    static const char *const months[] = {"Ч1", "Ч2", "Ч3"};
    for (size_t m = 0; m < 3; ++m)
      group[m] = NumStrAdd(group[m], f(months[m]));
    // Place 0 is the "ЧП" count and places 1 to 3 the months. A person adds one to each place
    // whose sum is not zero, and so may be counted in all four.
    static const char *const paid[] = {"ЧП", "Ч1", "Ч2", "Ч3"};
    for (size_t m = 0; m < 4; ++m)
      counts[m] += NumStrNonZero(f(paid[m]));
  }
  std::string lines;
  const auto add = [&lines](const std::string &Label, const std::string &Value) {
    lines += RtfEscaped(Label) + RtfEscaped(Value) + "\\par ";
  };
  for (size_t m = 0; m < 3; ++m)
    add("1966 г.р. и старше (" + StrOfInt(int32_t(m + 1)) + " месяц): ", old[m]);
  for (size_t m = 0; m < 3; ++m)
    add("1967 г.р. и моложе (" + StrOfInt(int32_t(m + 1)) + " месяц): ", young[m]);
  // The counts are gathered for every pack but printed for SZV-6-4 packs alone. Their note goes to
  // the page before the lines, although the lines were put together first.
  if (!Nova) {
    Page.Put("\\pard\\plain\\qc{\\f1\\fs24 " + lines + "}");
  } else {
    add("Количество (предыдущий): ", StrOfInt(counts[0]));
    for (size_t m = 1; m < 4; ++m)
      add("Количество (" + StrOfInt(int32_t(m)) + " месяц): ", StrOfInt(counts[m]));
    Page.Put("\\pard\\plain\\qj{\\f1\\fs24 {\\b " + RtfEscaped("ВНИМАНИЕ!") + "}" +
             RtfEscaped(" Суммы получены на основе накопительной части: если есть накопительная "
                        "часть, значит суммы доходов попадают в \"1967...\", если же нет "
                        "накопительной части - в \"1966...\". Поэтому суммы могут быть "
                        "неправильными, если у некоторых сотрудников есть только необлагаемые "
                        "доходы (например пособия на детей, по беременности и родам).") +
             "\\par \\par }");
    Page.Put("\\pard\\plain\\ql{\\f1\\fs24 " + lines + "}");
  }
  Page.EndWrite();
}

namespace {
// A line of a statement's cell.
struct TStatementLine {
  std::string Text;
  int Align = RtfAlignLeft;
  bool Bold = false;
};
} // namespace

// One row a person with all sums and service periods, then a bold total row. Progress may be
// empty; otherwise it is told each line, counted from one, before that line is worked on.
void PackStatementRtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TPackUse &Use,
                           const TPrintList &List, const std::string &PackNumber,
                           const std::function<void(int Line, int Lines)> &Progress) {
  const pfr::TPfrReport &r = Edition.Report();
  Page.HeadWrite(LandscapeHead(Edition, 1, {16838, 11906, 567, 567, 567, 567, 709, 709}));
  Page.Put("\\pard\\plain\\qc{\\f1\\fs20 " + RtfEscaped("Ведомость отчетного периода: ") + "{\\b " +
           RtfEscaped(Use.PackYear + "." + StrPadLeft(Use.PackPeriod, '0', 2)) + "}" +
           RtfEscaped(" по пачке: ") + "{\\b " + RtfEscaped(StrTrim(PackNumber)) + "}\\par " +
           PeriodKindLine(Edition, Use) + "}");
  Page.TextParWrite(StrTrim(r.ReportFirmName),
                    {.Size = 20, .Bold = true, .Align = RtfAlignCentre, .Underline = true});
  Page.ParWrite(20);
  static const int edges[] = {283, 3402, 4536, 6804, 7938, 9072, 10206, 11340, 15592};
  static const char *const heads[] = {
      "N п/п",     "Ф.И.О.",   "СНИЛС",         "Суммы (всего / не превыш. / превыш.)",
      "Страховая", "Уплачено", "Накопительная", "Уплачено",
      "Стаж"};
  TRtfBlock head = BlockRow({});
  for (size_t i = 0; i < std::size(edges); ++i)
    head.Cells.push_back(CellText(edges[i], heads[i], RtfAlignCentre, RtfSides, 6));
  // Every row from the kit's left value, its cells ending at the column edges above.
  RtfBlocksWrite(Page, {head}, {}, -28);
  // The summed columns: the incomes, then debt, accrued, paid and balance of both parts.
  static const int summed[] = {14, 15, 16, 6, 7, 8, 9, 10, 11, 12, 13};
  std::array<std::string, std::size(summed)> totals;
  // Starts at zero so that a list without lines, or without a readable card, still prints "0.00"
  // in its total row.
  totals.fill("0.00");
  // A person's row: each line of a cell aligned and weighted on its own, the periods' codes at
  // a tab stop.
  const auto rowWrite = [&Page](const std::vector<std::vector<TStatementLine>> &Cells, bool Bold) {
    // Writes a row by hand because the lines of one cell differ in alignment and weight. Cell
    // widths are the differences of the edges, counted from the left of -28: the first is 283 + 28
    // = 311, the second 3402 - 283 = 3119. Cells must have one entry for each of the nine edges.
    std::vector<TRtfCell> defs;
    int edge = -28;
    for (const int e : edges) {
      defs.push_back({e - edge, RtfSides});
      edge = e;
    }
    Page.RowDefWrite(0, defs, -28);
    for (size_t i = 0; i < Cells.size(); ++i) {
      std::vector<TStatementLine> lines = Cells[i];
      // An empty cell still needs one line, since each cell of an RTF row has to be closed with
      // its own \cell.
      if (lines.empty())
        lines.push_back({});
      std::string cell;
      for (size_t k = 0; k < lines.size(); ++k) {
        std::string par, format;
        // The tab stop is given to the last column alone, where it sets the period's codes off
        // from its dates.
        RtfParTabsBegin(true, lines[k].Align, 0, 0, 0, i + 1 == std::size(edges) ? ";1560" : "",
                        true, par);
        RtfCharFormat(true, Bold || lines[k].Bold, false, 0, true, 14, format);
        cell += par + format;
        for (char c : RtfEscaped(lines[k].Text))
          cell += c == '\t' ? std::string("\\tab ") : std::string(1, c);
        // Lines within a cell end with \par and the last with \cell; a \cell after each line would
        // push the rest of the row into the wrong columns.
        cell += k + 1 < lines.size() ? "\\par }" : "\\cell }";
      }
      Page.Put(cell);
    }
    std::string end;
    RtfParBegin(true, RtfAlignCentre, 0, 0, true, end);
    Page.Put(end + "\\row}");
  };
  const auto left = [](const std::string &Text) { return TStatementLine{Text, RtfAlignLeft}; };
  const auto centre = [](const std::string &Text) { return TStatementLine{Text, RtfAlignCentre}; };
  const auto right = [](const std::string &Text) { return TStatementLine{Text, RtfAlignRight}; };
  const auto bold = [](TStatementLine Line) {
    Line.Bold = true;
    return Line;
  };
  // The sums of the payments over the two values of each part: accrued (bold) over debt,
  // paid (bold) over balance, on the sides the form gives them.
  const auto sums = [&](const std::vector<std::string> &V) {
    // V follows the order of summed: 0 to 2 the incomes, 3 to 6 debt, accrued, paid and balance of
    // the first part, 7 to 10 the same of the second. The first cell has three lines and the four
    // after it two each, so V must hold eleven texts.
    return std::vector<std::vector<TStatementLine>>{{left(V[0]), centre(V[1]), right(V[2])},
                                                    {bold(right(V[4])), left(V[3])},
                                                    {bold(left(V[5])), right(V[6])},
                                                    {bold(right(V[8])), left(V[7])},
                                                    {bold(left(V[9])), right(V[10])}};
  };
  for (int line = 0; line < List.Lines; ++line) {
    if (Progress)
      Progress(line + 1, List.Lines);
    const auto c = [&](int Col) { return StrTrim(List.Cell(line, Col)); };
    std::vector<TStatementLine> periods;
    TLxBase card;
    // Periods and totals depend on the card: a line whose card cannot be read still prints its own
    // sums, but with an empty period cell, and adds nothing to the totals.
    if (List.CardRead && List.CardRead(line, card)) {
      // Shows the periods as the card holds them, with raw dates: nothing is clipped to the pack's
      // period, left out or logged, unlike in the printed forms.
      for (const TPackPeriod &p : PackPeriodsAll(card)) {
        const auto v = [&p](const char *Key) { return StrTrim(p.Value(Key)); };
        std::string period = "(" + YMDToDateText(p.RawStart, "  .  .    ") + "-" +
                             YMDToDateText(p.RawEnd, "  .  .    ") + ")\t";
        // A missing code still leaves its blank, and the codes come in a fixed order with СДк at
        // the end.
        for (const char *k : {"СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс"})
          period += v(k) + " ";
        periods.push_back(left(period + v("СДк")));
      }
      for (size_t i = 0; i < std::size(summed); ++i)
        totals[i] = NumStrAdd(totals[i], c(summed[i]));
    }
    std::vector<std::string> values;
    for (const int col : summed)
      values.push_back(c(col));
    std::vector<std::vector<TStatementLine>> cells = {
        {centre(StrOfInt(line + 1))}, {left(c(2) + " " + c(3) + " " + c(4))}, {left(c(5))}};
    // Adds the five sum cells to the three before them; with the period cell after them that makes
    // the nine the row needs.
    for (auto &cell : sums(values))
      cells.push_back(std::move(cell));
    cells.push_back(periods);
    rowWrite(cells, false);
  }
  // Built in the same shape as a person's row, number and insurance number left empty, so that
  // rowWrite finds its nine cells here too.
  std::vector<std::vector<TStatementLine>> total = {{}, {left("ИТОГО")}, {}};
  for (auto &cell : sums({totals.begin(), totals.end()}))
    total.push_back(std::move(cell));
  total.push_back({});
  rowWrite(total, true);
  // The pair of zeros tells the caller that the lines are done; it comes before the document is
  // closed.
  if (Progress)
    Progress(0, 0);
  Page.EndWrite();
}

} // namespace pfrlegacy
