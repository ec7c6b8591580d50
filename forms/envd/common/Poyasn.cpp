/*
 * Lays out the note as RTF, from the heading paragraphs down to the table row with the total.
 * PoyasnPrint() gives RtfPrintRun() a callback that writes the head, the body and the end in that
 * order, and the body goes through one TRtfPage, so the order of calls is the order on paper. A
 * table row is a definition from RowDef() followed by its texts from Cells(); Row() joins the two.
 * Column edges are absolute positions and end at 9639 in every table, which keeps the tables flush
 * on the right.
 */
#include "forms/envd/common/Poyasn.h"

#include "forms/common/RtfPage.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace envd {

// The extern declaration in the header gives this const external linkage, so that include has to
// stay. Font 1 is Arial, counting the list from 0, and NormalSize is in half-points, 20 for 10 pt.
// Designated initialisers have to keep the order of the struct's members.
const TRtfHeadEdition PoyasnHead{.DefaultFont = 1,
                                 .Fonts = RtfFontsTimesArial(),
                                 .Page = RtfA4Portrait,
                                 .NormalSize = 20,
                                 .ExtraStyles = "",
                                 .WhiteAgain = false,
                                 .Title = "",
                                 .TitleHex = false,
                                 .InfoStats = "",
                                 .WhiteOnly = false,
                                 .PageNumberSize = 0,
                                 .DefaultTab = 708,
                                 .ViewScale = 100,
                                 .ColumnGap = 708,
                                 .TextFont = -1,
                                 .Associated = false,
                                 .GeneratorVersion = "11.0.5604",
                                 .InfoVersion = 24689,
                                 .XmlNamespaces = ""};

namespace {

// Rows fill this by position, so the order of the members matters. A text given alone comes out
// centred, bold and at size 20.
struct TCellText {
  std::string Text;
  int Align = RtfAlignCentre;
  bool Bold = true;
  int Size = 20;
};

// A row's definition: the cells' right edges and sides.
void RowDef(TRtfPage &P, int Height, const std::vector<std::pair<int, int>> &Edges) {
  std::vector<TRtfCell> cells;
  // Edges are absolute while a cell takes a width, so each is measured from the edge before it,
  // the first from -28. Edges 567 and 9639 give widths 595 and 9072. They have to rise from left
  // to right, or a width turns negative.
  int left = -28;
  for (const auto &[edge, sides] : Edges) {
    cells.push_back({edge - left, sides});
    left = edge;
  }
  P.RowDefWrite(Height, cells);
}

// The texts of a row's cells (each escaped; "\n" breaks the paragraph) and the row's end.
void Cells(TRtfPage &P, const std::vector<TCellText> &Texts) {
  // The row takes the definition last written, so there have to be as many texts as it has edges.
  for (const TCellText &t : Texts) {
    std::string par, chars;
    RtfParBegin(true, t.Align, 0, 0, true, par);
    RtfCharFormat(true, t.Bold, false, 0, true, t.Size, chars);
    P.Put(par);
    P.Put(chars);
    P.Put(RtfLinesEscaped(t.Text) + "\\cell }");
  }
  std::string end;
  RtfParBegin(true, RtfAlignCentre, 0, 0, true, end);
  P.Put(end + "\\row }");
}

void Row(TRtfPage &P, int Height, const std::vector<std::pair<int, int>> &Edges,
         const std::vector<TCellText> &Texts) {
  RowDef(P, Height, Edges);
  Cells(P, Texts);
}

void Paragraph(TRtfPage &P, const std::string &Text, int Size) {
  P.TextParWrite(Text, {.Size = Size, .Align = RtfAlignCentre});
}

// A boxed value with its caption under it.
void Captioned(TRtfPage &P, const std::string &Value, const std::string &Caption) {
  Row(P, 283, {{9639, RtfSides}}, {{Value}});
  Row(P, 0, {{9639, RtfTop}}, {{Caption, RtfAlignCentre, false, 10}});
  P.ParWrite();
}

// A register's block; a filler block has neither number nor values.
// The 2018 form's row 4 is the part used now.
void Block(TRtfPage &P, const std::string &Number, const TKktRow &R, bool Section4) {
  // An empty Number marks a filler, whose rows and captions are still written so that it keeps the
  // block's layout. The test is on Number and not on R, so a register with blank fields still
  // shows its number.
  Row(P, 425, {{567, RtfSides}, {9639, RtfSides}},
      {{Number}, {Number.empty() ? "" : R.Model + "\n" + R.Address}});
  Row(P, 0, {{567, RtfTop}, {9639, RtfTop}},
      {{""}, {"Наименование модели контрольно-кассовой техники (ККТ)", RtfAlignCentre, false, 10}});
  const std::pair<const char *, std::string> lines[] = {
      {"Заводской номер модели ККТ", R.NumZ},
      {"Регистрационный номер ККТ, присвоенный налоговым органом", R.NumR},
      {"Дата регистрации ККТ в налоговом органе", YMDToDateText(R.Date, "")},
      {"Сумма расходов по приобретению экземпляра ККТ, уменьшающая ЕНВД (сумма расходов на "
       "один экземпляр ККТ не может превышать 18 000 рублей)",
       Section4 ? R.Now : R.Sum}};
  // The four numbered rows share one definition.
  RowDef(P, 425, {{567, RtfSides}, {6804, RtfSides}, {9639, RtfSides}});
  // RTF row properties hold until the next definition, so each pass writes only its three texts; a
  // Row() call in between would replace the edges.
  for (int i = 0; i < 4; ++i)
    Cells(P, {{StrOfInt(i + 1)},
              {lines[i].first, RtfAlignLeft, false, 20},
              {Number.empty() ? std::string() : lines[i].second}});
  P.ParWrite();
  P.ParWrite();
}

} // namespace

void PoyasnBodyWrite(TRtfPage &P, const TDeclValues &V) {
  Paragraph(P, "Пояснительная записка", 28);
  Paragraph(P, "к налоговой декларации по единому налогу на вмененный доход", 24);
  Paragraph(P, "для отдельных видов деятельности", 24);
  Paragraph(P, "", 24);
  // Only the second and fourth cells have a bottom side, so the period and the year stand on a
  // line. The last, empty cell carries the row out to the common right edge.
  Row(P, 283,
      {{3969, RtfNoSides},
       {4536, RtfBottom},
       {6804, RtfNoSides},
       {7938, RtfBottom},
       {9639, RtfNoSides}},
      {{"Налоговый период (код)", RtfAlignRight, false, 20},
       {V.Period},
       {"Отчетный год", RtfAlignRight, false, 20},
       {V.NoteYear},
       {"", RtfAlignLeft, false, 20}});
  P.ParWrite();
  const fns::TTaxSenderValues &s = V.Sender;
  // For another sender type the box stays empty but is still printed with its caption. The outer
  // trim drops the spaces left at the ends when a part of the name is missing.
  const std::string name =
      s.Type == "2" ? StrTrim(StrTrim(s.Name0) + " " + StrTrim(s.Name1) + " " + StrTrim(s.Name2))
                    : std::string();
  Captioned(P, name, "ФИО Индивидуального предпринимателя");
  Captioned(P, s.INN, "ИНН");
  // k counts the blocks on the current page. With 5 registers the fifth raises k to 5, so a new
  // page starts and k returns to 1; the loop below then adds three fillers. With none, k stays 0
  // and four fillers are written; with exactly four there is neither a filler nor a second page.
  int k = 0;
  for (size_t n = 0; n < V.Kkt.size(); ++n) {
    if (++k > 4) {
      P.PageWrite();
      k = 1;
    }
    Block(P, StrOfInt(int(n) + 1), V.Kkt[n], V.Section4);
  }
  for (; k < 4; ++k)
    Block(P, "", {}, V.Section4);
  Row(P, 567, {{7371, RtfSides}, {9639, RtfSides}},
      {{"Общая сумма расходов по приобретению ККТ, уменьшающая общую сумму ЕНВД, подлежащую "
        "уплате в бюджет за налоговый период",
        RtfAlignLeft, true, 20},
       {V.NoteTotal}});
}

bool PoyasnPrint(const THeadVar &Globals, const TDeclValues &Values) {
  LogWrite(0, "Команда \"Пояснительная записка\"...");
  // Values is captured by reference, so it has to live until the callback has run. The closing log
  // line doesn't depend on whether the note was shown.
  const bool shown =
      RtfPrintRun({.FileName = Globals.FilePrint, .Viewer = Globals.Print}, [&Values](TRtfPage &P) {
        P.HeadWrite(PoyasnHead);
        PoyasnBodyWrite(P, Values);
        P.EndWrite();
      });
  LogWrite(0, "Команда \"Пояснительная записка\" завершена");
  return shown;
}

} // namespace envd
