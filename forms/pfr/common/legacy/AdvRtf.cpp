// The printed inventories ADV-6-3 and ADV-6-5 of a legacy pack: one A4 page each, written as
// a table of blocks (gaps, rows of cells by their right edges, paragraphs) over the window's
// values.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/Adv.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrlegacy {

namespace {

// The values a document reads, by index.
enum TAdvValue : int {
  vRegNumber,
  vShortName,
  vInn,
  vKpp,
  vCategory,
  vYear,
  vQ1,
  vHalf,
  vNine,
  vYearMark,
  vHalf2010,
  vYear2010,
  vInitial,
  vCorrective,
  vCancelling,
  vCQ1,
  vCQ2,
  vCQ3,
  vCQ4,
  vCorrYear,
  vCount,
  vSN,
  vSU,
  vNN,
  vNU,
  vBossJob,
  vBossName,
  vPachSum,
  vPachStd,
  vPachUxx,
  vOtherName,
  vOtherCount,
  vValues
};

// One cell of a row: its right edge, its lines, a fixed text or a value.
struct TCell {
  int Edge;
  int Sides = RtfNoSides;
  const char *Text = "";
  int Value = -1;
  int Align = RtfAlignLeft;
  bool Bold = false;
  int Size = 20;
};

// A block of the body: a gap (an empty paragraph of Gap half-points), a row, or a paragraph.
struct TBlock {
  int Gap = 0;
  std::vector<TCell> Cells = {};
  const char *Par = nullptr; // a paragraph's fixed text
  int Align = RtfAlignLeft;
  bool Bold = false;
  int Size = 20;
};

TBlock Gap(int Points) { return {.Gap = Points * 2}; }
TBlock Row(std::vector<TCell> Cells) { return {.Cells = std::move(Cells)}; }
TBlock Par(const char *Text, int Align, bool Bold, int Points) {
  return {.Par = Text, .Align = Align, .Bold = Bold, .Size = Points * 2};
}
TCell Cap(int Edge, const char *Text, int Align = RtfAlignLeft, int Sides = RtfNoSides,
          int Points = 10) {
  return {Edge, Sides, Text, -1, Align, false, Points * 2};
}
TCell Val(int Edge, int Value, int Sides = RtfBottom, int Align = RtfAlignLeft) {
  return {Edge, Sides, "", Value, Align, true};
}
TCell BoxOf(int Edge, int Value) { return {Edge, RtfSides, "", Value, RtfAlignCentre, true}; }
TCell Empty(int Edge, int Sides = RtfNoSides) { return {Edge, Sides}; }

const char *const Approval =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п.";
const char *const Approval65 =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п, от 28.01.2013 №17п.";
const char *const DocumentsRow =
    "Сведения о начисленных и уплаченных страховых взносах на обязательное пенсионное "
    "страхование и страховом стаже застрахованного лица СЗВ-6-1";
const char *const DocumentsRow64 =
    "Сведения о сумме выплат и иных вознаграждений, о начисленных и уплаченных страховых "
    "взносах на обязательное пенсионное страхование и страховом стаже застрахованного лица "
    "СЗВ-6-4";

// The requisites, the period, the type and the frame of the correction: what both inventories
// share after their titles.
std::vector<TBlock> Requisites(bool Nova) {
  // clang-format off
  std::vector<TBlock> b = {
      Row({Cap(7293, "Реквизиты страхователя:"), Empty(9743)}),
      Gap(2), Row({Cap(3104, "Регистрационный номер в ПФР"), Val(7293, vRegNumber), Empty(9743)}),
      Gap(2), Row({Cap(Nova ? 3118 : 2420, "Наименование (краткое)"), Val(Nova ? 9639 : 7293, vShortName),
                   Empty(9743)}),
      Gap(2), Row({Cap(555, "ИНН"), Val(2981, vInn), Cap(3737, "КПП", RtfAlignCentre),
                   Val(7293, vKpp), Empty(9743)}),
      Gap(Nova ? 2 : 8), Row({Cap(3553, "Код категории застрахованного лица"), Val(7293, vCategory),
                              Empty(9743)}),
      Gap(2), Row({Cap(2805, "Дата представления в ПФР"), Empty(7293, RtfBottom), Empty(9743)}),
      Gap(2), Row({Cap(7293, "Отчетный период:"), Empty(9743)}),
      Gap(2), Row({Cap(925, "I квартал", RtfAlignCentre, RtfRight), BoxOf(1208, vQ1),
                   Cap(2420, "I полугодие", RtfAlignCentre), BoxOf(2696, vHalf),
                   Cap(3922, "9 месяцев", RtfAlignCentre), BoxOf(4225, vNine),
                   Cap(4813, "год:", RtfAlignCentre), BoxOf(5108, vYearMark),
                   Cap(7293, "Календарного года", RtfAlignRight, RtfLeft), Val(9743, vYear)}),
  };
  if (!Nova)
    b.insert(b.end(), {
      Gap(2), Row({Cap(3922, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                   BoxOf(4225, vHalf2010), Cap(4813, "год:", RtfAlignCentre),
                   BoxOf(5108, vYear2010), Empty(7293, RtfLeft), Empty(9743)}),
    });
  b.insert(b.end(), {
      Gap(2), Row({Cap(9743, "Тип сведений:", RtfAlignLeft, RtfBottom)}),
      Gap(2), Row({Empty(77), BoxOf(361, vInitial), Cap(9661, " - исходная")}),
      Gap(2), Row({Empty(2346, RtfTop | RtfLeft), Empty(9663, RtfTop | RtfRight)}),
      Row({Empty(77, RtfLeft), BoxOf(361, vCorrective), Cap(2346, " - корректирующая"),
           Cap(5465, "За отчетный период:\tI квартал", RtfAlignRight), BoxOf(5749, vCQ1),
           Cap(6996, "полугодие", RtfAlignRight), BoxOf(7280, vCQ2),
           Cap(8431, "9 месяцев", RtfAlignRight), BoxOf(8715, vCQ3),
           Cap(9169, "год", RtfAlignRight), BoxOf(9453, vCQ4), Empty(9663, RtfRight)}),
      Row({Empty(2346, RtfLeft), Empty(9663, RtfRight)}),
      Row({Empty(77, RtfLeft), BoxOf(361, vCancelling), Cap(2346, " - отменяющая"), Empty(6315),
           Cap(8583, "Календарного года", RtfAlignRight), Val(9434, vCorrYear, RtfSides, RtfAlignCentre),
           Empty(9663, RtfRight)}),
      Row({Empty(2346, RtfLeft | RtfBottom), Empty(9663, RtfBottom | RtfRight)}),
  });
  // clang-format on
  return b;
}

// The documents of the pack, the electronic pack's rows and the contribution totals.
std::vector<TBlock> Documents(bool Nova) {
  // clang-format off
  std::vector<TBlock> b = {
      Gap(8), Row({Cap(7371, "Наименование входящего документа", RtfAlignCentre, RtfSides, 8),
                   Cap(9639, "Количество документов в пачке", RtfAlignCentre, RtfSides, 8)}),
      Row({Cap(7371, Nova ? DocumentsRow64 : DocumentsRow, RtfAlignLeft, RtfSides),
           Val(9639, vCount, RtfSides, RtfAlignCentre)}),
      Nova ? Row({Cap(2835, "Иные входящие документы: ", RtfAlignLeft, RtfSides | RtfRight),
                  Val(7371, vOtherName, RtfSides), Val(9639, vOtherCount, RtfSides, RtfAlignCentre)})
           : Row({Cap(7371, "Иные входящие документы:_________________________", RtfAlignLeft, RtfSides),
                  Empty(9639, RtfSides)}),
      Gap(8), Par(Nova ? "Заполняется для пачки документов, сопровождаемой электронным представлением:"
                       : "Заполняется для пачки документов, сопровождаемой электронным представителем:",
                  RtfAlignLeft, Nova, 10),
      Gap(8), Row({Cap(5556, "Номер пачки документов, присвоенной страхователем"), Empty(7824, RtfBottom),
                   Empty(7958), Empty(9659)}),
      Row({Empty(5556), Empty(7824), Empty(7958), Empty(9659)}),
      Row({Cap(5556, "Номер регистрации пачки в территориальном органе ПФР"), Empty(7824, RtfBottom),
           Empty(7958), Empty(9659, RtfBottom)}),
      Row({Empty(5556), Cap(7824, "Номер", RtfAlignCentre, RtfTop, 6), Empty(7958),
           Cap(9659, "Год", RtfAlignCentre, RtfTop, 6)}),
  };
  if (Nova)
    b.insert(b.end(), {
      Gap(10), Row({Cap(2268, "", RtfAlignCentre, RtfSides, 8),
                    Cap(3969, "Сумма выплат и иных вознаграждений", RtfAlignCentre, RtfSides, 8),
                    Cap(9639, "в том числе на которые начислены страховые взносы на обязательное "
                              "пенсионное страхование", RtfAlignCentre, RtfSides, 8)}),
      Row({Cap(2268, "", RtfAlignCentre, RtfSides, 8), Cap(3969, "", RtfAlignCentre, RtfSides, 8),
           Cap(6804, "входящих в базу для начисления страховых взносов, не превышающую предельную",
               RtfAlignCentre, RtfSides, 8),
           Cap(9639, "входящих в базу для начисления страховых взносов, превышающую предельную",
               RtfAlignCentre, RtfSides, 8)}),
      Row({Cap(2268, "Всего начислено", RtfAlignCentre, RtfSides, 8),
           Val(3969, vPachSum, RtfSides, RtfAlignRight), Val(6804, vPachStd, RtfSides, RtfAlignRight),
           Val(9639, vPachUxx, RtfSides, RtfAlignRight)}),
    });
  b.insert(b.end(), {
      Gap(Nova ? 10 : 8),
      Row({Empty(1862, RtfSides),
           Cap(5804, "Сумма страховых взносов на страховую часть трудовой пенсии", RtfAlignCentre, RtfSides, 8),
           Cap(9746, "Сумма страховых взносов на накопительную часть трудовой пенсии", RtfAlignCentre, RtfSides, 8)}),
      Row({Empty(1862, RtfSides), Cap(3833, "Начислено", RtfAlignCentre, RtfSides, 8),
           Cap(5804, "Уплачено", RtfAlignCentre, RtfSides, 8), Cap(7775, "Начислено", RtfAlignCentre, RtfSides, 8),
           Cap(9746, "Уплачено", RtfAlignCentre, RtfSides, 8)}),
      Row({Cap(1862, "Всего начислено", Nova ? RtfAlignRight : RtfAlignCentre, RtfSides, 8),
           Val(3833, vSN, RtfSides, RtfAlignCentre), Val(5804, vSU, RtfSides, RtfAlignCentre),
           Val(7775, vNN, RtfSides, RtfAlignCentre), Val(9746, vNU, RtfSides, RtfAlignCentre)}),
      Gap(8), Gap(8),
      Row({Val(3062, vBossJob, RtfBottom, RtfAlignCentre), Empty(3196),
           Val(8327, vBossName, RtfBottom, RtfAlignCentre), Empty(8461), Empty(9595, RtfBottom)}),
      Row({Cap(3062, Nova ? "(наименование должности руководителя)" : "(должность)", RtfAlignCentre, RtfTop, 6),
           Empty(3196), Cap(8327, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), Empty(8461),
           Cap(9595, "(подпись)", RtfAlignCentre, RtfTop, 6)}),
      Gap(8), Par("Дата _________________\t\t\t\t\t\t\t\t\tМП", RtfAlignLeft, false, 10),
  });
  // clang-format on
  return b;
}

void BlocksWrite(TRtfPage &Page, const std::vector<TBlock> &Blocks,
                 const std::vector<std::string> &Values) {
  for (const TBlock &b : Blocks) {
    if (b.Gap > 0) {
      Page.ParWrite(b.Gap);
    } else if (b.Par) {
      Page.TextParWrite(b.Par, {.Size = b.Size, .Bold = b.Bold, .Align = b.Align});
    } else {
      TRtfBoxRow row{.Height = 0, .Runs = {}, .ParAfter = 0, .Left = -57};
      int edge = -28;
      for (const TCell &c : b.Cells) {
        row.Runs.push_back({.Width = c.Edge - edge,
                            .Sides = c.Sides,
                            .Value = c.Value,
                            .Whole = true,
                            .Text = c.Text,
                            .Align = c.Align,
                            .Size = c.Size,
                            .Bold = c.Bold});
        edge = c.Edge;
      }
      Page.BoxRowWrite(row, Values);
    }
  }
}

std::string Trimmed(const QLineEdit *Edit) { return StrTrim(QtToCp(Edit->text())); }

// The window's, the marks' and the report's values; Money: the sums with two decimals.
std::vector<std::string> ValuesOf(const TFormAdv &Form, const TAdvMarks &Marks, bool Money) {
  const pfr::TPfrReport &r = Form.Edition.Report();
  std::vector<std::string> v(vValues);
  v[vRegNumber] = r.ReportRegNumber;
  v[vShortName] = StrTrim(r.ReportNameShort);
  v[vInn] = r.ReportINN;
  v[vKpp] = r.ReportKPP;
  v[vCategory] = Form.CategoryCode;
  v[vYear] = Form.Nova ? StrTrim(r.ReportYear) : QtToCp(Form.EditYear->text());
  for (size_t i = 0; i < 4; ++i) {
    v[size_t(vQ1) + i] = Form.Nova ? StrTrim(Marks.Period[i]) : Marks.Period[i];
    v[size_t(vCQ1) + i] = Marks.CorrPeriod[i];
  }
  v[vHalf2010] = Marks.Half2010;
  v[vYear2010] = Marks.Year2010;
  v[vInitial] = Marks.Initial;
  v[vCorrective] = Marks.Corrective;
  v[vCancelling] = Marks.Cancelling;
  v[vCorrYear] = Marks.CorrYear;
  v[vCount] = QtToCp(Form.Edit3->text());
  const auto sum = [Money](const QLineEdit *Edit) {
    const std::string text = QtToCp(Edit->text());
    return Money ? StrOfFloat(2, FloatOfStr(StrTrim(text))) : text;
  };
  v[vSN] = sum(Form.EditSN);
  v[vSU] = sum(Form.EditSU);
  v[vNN] = sum(Form.EditNN);
  v[vNU] = sum(Form.EditNU);
  if (Form.Nova) {
    v[vPachSum] = sum(Form.EditPachSum);
    v[vPachStd] = sum(Form.EditPachStd);
    v[vPachUxx] = sum(Form.EditPachUxx);
    v[vOtherName] = Trimmed(Form.Edit5);
    v[vOtherCount] = Trimmed(Form.Edit4);
  }
  v[vBossJob] = StrTrim(r.ReportBossJob);
  v[vBossName] = StrTrim(r.ReportBossName0 + " " +
                         StrTrim(r.ReportBossName1 + " " + StrTrim(r.ReportBossName2)));
  return v;
}

TRtfHeadEdition AdvHead() {
  TRtfHeadEdition h;
  h.DefaultFont = 0;
  h.Fonts = RtfFontsTimesArial({RtfFontCourierNew});
  h.Page = {11906, 16838, 1134, 1134, 567, 1134};
  h.NormalSize = 24;
  return h;
}

void NoteWrite(TRtfPage &Page, const TFormAdv &Form, bool Bold) {
  Page.Put("\\pard\\plain\\ql{\\f1\\fs20" + std::string(Bold ? "\\b" : "") +
           " Примечания: \\b\\ul " + RtfEscaped(QtToCp(Form.Edit2->text())) + "\\ulnone\\par}");
}

} // namespace

void ADV63RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks) {
  if (Form.Nova)
    return;
  TRtfPage page(File);
  page.HeadWrite(AdvHead());
  const std::vector<std::string> values = ValuesOf(Form, Marks, false);
  // clang-format off
  BlocksWrite(page, {
      Row({Empty(7106), Cap(9695, Approval, RtfAlignLeft, RtfNoSides, 6)}),
      Gap(8),
      Row({Cap(1683, "Форма АДВ-6-3", RtfAlignCentre, RtfBottom), Cap(4301, "Код по ОКУД", RtfAlignRight, RtfRight),
           Empty(5423, RtfSides), Cap(8598, "Код по ОКПО", RtfAlignRight, RtfSideLines), Empty(9691, RtfSides)}),
      Gap(8),
      Par("ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР", RtfAlignCentre, false, 12),
  }, values);
  // clang-format on
  BlocksWrite(page, Requisites(false), values);
  page.ParWrite(16);
  NoteWrite(page, Form, false);
  BlocksWrite(page, Documents(false), values);
  page.ParWrite(20);
  page.EndWrite();
}

void ADV65RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks) {
  if (!Form.Nova)
    return;
  TRtfPage page(File);
  page.HeadWrite(AdvHead());
  const std::vector<std::string> values = ValuesOf(Form, Marks, true);
  // clang-format off
  BlocksWrite(page, {
      Row({Empty(3969), Cap(9639, Approval65, RtfAlignRight, RtfNoSides, 6)}),
      Gap(4),
      Row({Cap(1701, "Форма АДВ-6-5", RtfAlignCentre), Cap(3969, "Код по ОКУД", RtfAlignRight, RtfRight),
           Empty(5670, RtfSides), Cap(7938, "Код по ОКПО", RtfAlignRight, RtfSideLines), Empty(9639, RtfSides)}),
      Gap(10),
      Par("ОПИСЬ ДОКУМЕНТОВ", RtfAlignCentre, true, 10),
      Par("сведений о сумме выплат и иных вознаграждений,", RtfAlignCentre, true, 10),
      Par("о начисленных и уплаченных страховых взносах и страховом", RtfAlignCentre, true, 10),
      Par("стаже застрахованных лиц, передаваемых страхователем в ПФР", RtfAlignCentre, true, 10),
      Gap(10),
  }, values);
  // clang-format on
  BlocksWrite(page, Requisites(true), values);
  page.ParWrite(20);
  NoteWrite(page, Form, true);
  BlocksWrite(page, Documents(true), values);
  page.ParWrite(20);
  page.EndWrite();
}

} // namespace pfrlegacy
