/*
 * Builds the inventory page as RTF by appending paragraphs and table rows to the page in the order
 * they are read, so the order of the calls is the layout. Adv61Write goes from the payer's details
 * through the three tables to the signatures, using small helpers that each emit one paragraph or
 * one row. Input values are trimmed and escaped before they are joined to hand-written RTF, apart
 * from the signers' names, which come from RtfSignShortName. The helpers add their text unescaped,
 * which lets captions carry control words but leaves the escaping to the caller.
 */
#include "forms/pfr-records/PersRecords4_06a/Adv61Print.h"

#include "forms/pfr-records/PersRecords4_06a/PrintRows.h"

#include "forms/pfr-records/common/older07/Inventory61.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <vector>

namespace persrecords4_06a {

namespace {

// A value by the prints' text rule: trimmed and escaped.
std::string T(const std::string &Text) {
  std::string r;
  RtfTextEscape(StrTrim(Text), r);
  return r;
}

// The braces keep bold and underline from running on into the text that follows. A blank value
// gives an empty group, so nothing is underlined.
std::string Bu(const std::string &Text) { return "{\\b\\ul " + T(Text) + "}"; }

const std::string Dots5 = "{\\ul .  .  .  .  .}";

// "\\pard\\plain" drops the settings of the paragraph before, so Format has to name every indent,
// tab and spacing this one needs. The font and its 10 pt size come after Format and override a
// size given there; another size belongs in a group inside Text, as in "{\\b\\fs28 ...}".
void Par(TRtfPage &Page, const std::string &Format, const std::string &Text) {
  Page.Put("\\pard\\plain" + Format + "\\f30\\fs20\\cf1 " + Text + "\\par");
}

// One row of the inventory's tables: single 15-twip lines on every side of the row, its inner
// lines and its cells (Open names the sides a cell leaves undrawn), the row kept together,
// each cell's text 1 pt clear of its lines; Format after the font, so that it may size it.
struct TCellAt {
  // A position counted across the whole row, not a width: edges 6096 and 10065 make the second
  // cell 3969 twips wide.
  int Edge;
  std::string Text;
  int Open = RtfNoSides;
};
// The definition goes out first, then the cell texts, then "\\row". Both loops run over the same
// Cells, so the number of defined cells matches the number of "\\cell" marks, which RTF needs for
// a well-formed row.
void Row(TRtfPage &Page, int Gap, const std::vector<TCellAt> &Cells, const std::string &Format) {
  std::vector<TPrintCell> defs;
  for (const TCellAt &c : Cells)
    defs.push_back({.Edge = c.Edge, .Open = c.Open});
  // Left is the negative of Gap: the frame starts that far outside the margin, and the cell text,
  // set in by the same gap, lines up with the paragraphs around the table.
  Page.Put(PrintRowDef({.Gap = Gap, .Left = -Gap, .Line = 15, .Keep = true}, defs));
  std::string cells;
  for (const TCellAt &c : Cells)
    cells += "\\pard\\plain\\intbl\\sb20\\sa20\\f30\\fs20\\cf1" + Format + " " + c.Text + "\\cell ";
  Page.Put(cells);
  Page.Put("\\pard\\plain\\intbl\\row");
}

} // namespace

void Adv61Write(TRtfPage &Page, const TPackPrintInput &In, int32_t Persons) {
  const TSzv4Requisites &r = In.Requisites;
  // The form asks for documents and persons separately. SZV-4-1 has one document a person, so both
  // numbers agree; otherwise Szv42Sheets works out the documents from the number of persons.
  const int32_t documents = In.IsSzv41 ? Persons : Szv42Sheets(Persons);
  const std::string box = pfrrecords::RtfEmptyBox(13), box2 = pfrrecords::RtfEmptyBox(2);
  // The centred tab at 4677 and the right tab at 9355 place the two code captions, each followed
  // by its empty box.
  Par(Page, "\\s15\\qj\\fi567\\sb120\\tqc\\tx4677\\tqr\\tx9355",
      "{\\ul Форма АДВ-6-1} \\tab Код по ОКУД " + box + "\\tab Код по ОКПО " + box);
  Par(Page, "", "{\\b\\fs28 Опись документов, }{\\b передаваемых страхователем в ПФР}");
  Par(Page, "\\ri45\\rin45\\tx176", "{\\b Реквизиты страхователя, передающего документы:}");
  Par(Page, "\\sb60\\tx3119", "Регистрационный номер ПФР\\tab " + Bu(r.RegNumber));
  Par(Page, "\\sb60\\tx709\\tx2552\\tx3119",
      "ИНН\\tab " + Bu(r.Inn) + StrRepeat(" ", 10) + "\\tab КПП\\tab " + Bu(r.Kpp));
  Par(Page, "\\tx3119", "Наименование (краткое)\\tab " + Bu(r.Name));
  Par(Page, "\\s1\\qj\\sb100\\sa120\\keepn",
      "Примечания: " + StrRepeat("_", 67) + "{\\f0 " + StrRepeat("_", 17) + "}" +
          StrRepeat("_", 3));

  // Table 1: the documents of the pack.
  const auto two = [&](const std::string &Kind, const std::string &Count,
                       const std::string &Format = "") {
    // Count is put in as RTF, and an empty one still draws its cell, so the rows of documents this
    // pack does not hold stay on the form as blanks.
    Row(Page, 70, {{6096, Kind}, {10065, Count}}, Format);
  };
  two("Наименование входящего документа", "Количество документов в пачке", "\\qc\\fs18");
  two("Анкета застрахованного лица (АДВ-1)", "");
  two("Заявление об обмене страхового свидетельства (АДВ-2)", "");
  two("Заявление о выдаче дубликата страхового свидетельства (АДВ-3)", "");
  two("Сведения о трудовом стаже застрахованного лица за период до реги\\-страции в системе "
      "обязательного пенсионного страхования (СЗВ-К)",
      "");
  Row(Page, 70, {{10065, "{\\b для индивидуальных сведений до 2002 года}"}}, "\\qc");
  two("Индивидуальные сведения о трудовом стаже, заработке (вознаграждении), доходе и "
      "начисленных взносах в ПФР (СЗВ-1 или СЗВ-3)",
      "");
  two("Сводная  ведомость  форм  документов СЗВ-3, передаваемых           работодателем в ПФР "
      "(АДВ-10)",
      "");
  Row(Page, 70, {{10065, "{\\b для индивидуальных сведений, начиная с 2002 года}"}}, "\\qc");
  // The count column of the rows above is split at 8080 here, giving documents and persons a cell
  // each while the outer edges stay at 6096 and 10065.
  Row(Page, 70,
      {{6096, "{\\fs18 Наименование входящего документа}"},
       {8080, "{\\fs18 Количество документов в пачке}"},
       {10065, "{\\fs18 Число застрахо\\-ван\\-ных лиц, представленных в пачке}"}},
      "\\qc");
  // Format applies to all cells of a row, so the centring of the two numbers stands inside their
  // own texts and the long caption keeps its default alignment.
  Row(Page, 70,
      {{6096, "Индивидуальные сведения о страховом стаже и начисленных страховых взносах на "
              "обязательное пенсионное страхование застрахованного лица (СЗВ-4-1 или "
              "СЗВ-4-2\\-)"},
       {8080, "\\qc{\\b " + T(StrOfInt(documents)) + "}"},
       {10065, "\\qc{\\b " + T(StrOfInt(Persons)) + "}"}},
      "");

  Par(Page, "",
      "Заполняется для пачки документов, сопровождаемой машинным носителем информации "
      "(дискетой):");
  // The "\\par" inside the text makes two lines from one call; the second keeps the spacing and
  // indents of the first because no "\\pard" comes between them.
  Par(Page, "\\sb60\\ri-567\\rin-567",
      "Номер пачки документов, присвоенный страхователем" + StrRepeat(" ", 6) + "\\tab " +
          Bu(In.PackNumber) +
          "\\par Номер регистрации пачки в территориальном органе ПФР \\tab {\\ul .  .  .  .  .  "
          ".  .}  / " +
          Dots5);
  // The left indent of 6095 sets this 8 pt caption beneath the dotted blanks of the line above.
  Page.Put("\\pard\\plain\\qj\\li6095\\lin6095\\f30\\fs16\\cf1 номер             год\\par");
  Par(Page, "\\s16\\ri140\\rin140\\sb60",
      "{\\b\\fs18 Заполняется для пачки документов, содержащей “Индивидуальные сведения о "
      "страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование "
      "застрахованного лица” (СЗВ-4-1 или СЗВ-4-2): }");

  // Table 2: the pack's block.
  const std::array<std::string, 2> kind = pfrrecords::InventoryKindLines(In.InfoKind);
  // The left cell leaves its bottom line undrawn and the next row's left cell its top line, so the
  // two read as one tall cell beside two separate cells on the right. The edges and open sides of
  // both rows have to change together.
  Row(Page, 108,
      {{6237,
        "Расчетный период: \\tab\\tab\\tab {\\b\\ul\\fs18 " + T(r.Year) +
            "}{\\fs18  год}\\par "
            "Код категории застрахованного лица\\tab " +
            Bu(In.CategoryCode),
        RtfBottom},
       {10065, "\\qc\\li-108\\lin-108 Тип {\\f0 c}ведений\\par {\\b " + T(kind[0]) + "}"}},
      "");
  Row(Page, 108,
      {{6237,
        "Код дополнительного тарифа\\tab\\tab\\tab " + Dots5 +
            "\\par Территориальные условия\\tab\\tab " + Dots5,
        RtfTop},
       {10065, "\\qc Вид корректировки\\par {\\b " + T(kind[1]) + "}"}},
      "");
  Row(Page, 108,
      {{10065, "Сведения о суммах начисленных страховых взносах (итого по пачке документов)"}},
      "\\qc");
  Row(Page, 108,
      {{3460, "страховая часть трудовой пенсии"},
       {7230, "накопительная часть трудовой пенсии"},
       {10065, "по дополнительному тарифу"}},
      "\\qc");
  // The totals are printed as the texts passed in, with no adding or rounding here; the extra
  // tariff cell stays empty.
  Row(Page, 108,
      {{3460, "{\\b " + T(In.InsuranceTotal) + "}"},
       {7230, "{\\b " + T(In.SavingsTotal) + "}"},
       {10065, ""}},
      "\\qc");

  Par(Page, "", "");
  Par(Page, "",
      "{\\b\\fs18 Заполняется для пачки документов, содержащей формы “Индивидуальные "
      "сведения” СЗВ-1 или СЗВ-3: }");
  // Table 3: the quarters of the older records, left empty.
  Row(Page, 70,
      {{10065, "Отчетный период:     I " + box2 + "   II " + box2 + "   III " + box2 + "   IV " +
                   box2 + " квартал   " + Dots5 + "  года"}},
      "");
  Row(Page, 70,
      {{10065, "Сведения о заработке (вознаграждении) и доходе за отчетный период, учитываемые "
               "при назначении пенсии \\par (итого по пачке документов)"}},
      "\\qc");
  Row(Page, 70,
      {{3332, "Всего начислено"},
       {10065, "в том числе пособия по временной нетрудоспособности и стипендии"}},
      "\\qc");
  // An empty row under the two captions, leaving room for the sums.
  Row(Page, 70, {{3332, ""}, {10065, ""}}, "\\qc");

  Page.Put("\\pard\\plain\\tx4500\\tx6660\\f30\\fs16\\cf1 \\par");
  Par(Page, "",
      "{\\i Заверяю, что содержание всех документов, входящих в пачку, состоящую из "
      "вышеприведенного числа форм, верно.}\\par");
  // Each signer takes two paragraphs: small captions, then the job and the short name. The second
  // has a single right tab at 9923, so the name ends at that edge whatever its length. After is
  // added inside the bold italic group.
  const auto sign = [&](const char *Caption, const std::string &Job,
                        const std::array<std::string, 3> &Person, const char *After) {
    Page.Put("\\pard\\plain\\tx4500\\tqr\\tx9923\\f30\\fs16\\cf1 " + std::string(Caption) +
             "\\tab Подпись\\tab Расшифровка подписи\\par");
    Page.Put("\\pard\\plain\\ri-57\\rin-57\\tqr\\tx9923\\f30\\fs20\\cf1 {\\b\\i " + T(Job) +
             "\\tab " + pfrrecords::RtfSignShortName(Person) + After + "}\\par");
  };
  sign("Исполнитель", In.BookJob, In.Book, "");
  sign("Наименование должности руководителя", In.BossJob, In.Boss, " ");
  Par(Page, "\\tx4500\\tx6660",
      "Дата {\\b\\ul " + T(PackPrintDate(In.DateYMD)) + "} года\\tab М.П.");
  Par(Page, "", "");
}

} // namespace persrecords4_06a
