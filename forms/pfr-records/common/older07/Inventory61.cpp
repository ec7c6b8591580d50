/*
 * Builds the ADV-6-1 inventory as RTF text and puts it on the page piece by piece, from the title
 * down to the date. Paragraphs go through the local par and tables through Row, neither of which
 * escapes anything, so texts taken from the inventory pass Value, bold or sign first. Whether Szv4
 * is set decides which rows and blocks are filled, while the layout of the form stays the same.
 * InventoryRtfWrite adds the head and the end around the body; a caller of InventoryBodyWrite
 * supplies both itself.
 */
#include "forms/pfr-records/common/older07/Inventory61.h"

#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <vector>

namespace pfrrecords {

namespace {

// Built once, on the first call, and shared by later ones. The sizes are in twips, 11906 by 16838
// being an upright A4 sheet.
const TRtfHeadEdition &Head() {
  static const TRtfHeadEdition head = TimesHead({11906, 16838, 1134, 567, 567, 1134, 709, 709});
  return head;
}

// Bold and underlined inside a group of its own, so the formatting ends with the value. The braces
// are added after the escaping; escaped themselves, they would be printed as text.
std::string Value(const std::string &Text) {
  std::string escaped;
  RtfTextEscape(Text, escaped);
  return "{\\b\\ul " + escaped + "}";
}

// A bordered table row: the right edges and the texts of its cells.
std::string Row(const std::vector<int> &Edges, const std::vector<std::string> &Cells,
                const std::string &Format = "") {
  // The negative left indent equals the cell gap, so the text of the first cell starts at the page
  // margin and the border stands outside it.
  std::string r = "\\trowd\\trgaph108\\trleft-108";
  // The borders of a cell must come before its \cellx, which closes the cell's definition. Edges
  // are distances in twips from the margin and not widths: 6096 and 10065 make a second cell 3969
  // wide. Each entry of Cells needs its own edge.
  for (int edge : Edges)
    r += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr"
         "\\brdrs\\brdrw10\\cellx" +
         StrOfInt(edge);
  // Format follows the default size, so a "\fs18" in it overrides the \fs20 before it. It holds
  // for the cells after it too, until one of them resets the paragraph.
  r += "\\pard\\plain\\intbl\\f30\\fs20" + Format + " ";
  for (const std::string &c : Cells)
    r += c + "\\cell ";
  return r + "\\row";
}

// A cell of such a row whose text stands centred, the cells before it as they are.
std::string Centred(const std::string &Cell) {
  // \pard\plain drops the row's paragraph and character settings, so \intbl, the font and the size
  // are given again; without \intbl the text would fall out of the table. The centring carries
  // over into later cells of the row unless they reset it as well.
  return "\\pard\\plain\\intbl\\f30\\fs20\\qc " + Cell;
}

} // namespace

std::array<std::string, 2> InventoryKindLines(const std::string &InfoKind) {
  // The kind, then which of "исходные" / "назначение пенсии" and of "корректирующие" /
  // "отменяющие" are checked (0: none).
  static const struct {
    // Info 1 checks "исходные" and 2 "назначение пенсии"; Correction 1 checks "корректирующие" and
    // 2 "отменяющие".
    const char *Kind;
    int Info, Correction;
  } kinds[] = {{"ИСХД", 1, 0},      {"-КОРР", 0, 1},     {"-ОТМН", 0, 2},     {"ПЕНС", 2, 0},
               {"ПЕНС-КОРР", 2, 1}, {"ПЕНС-ОТМН", 2, 2}, {"ИСХД-КОРР", 1, 1}, {"ИСХД-ОТМН", 1, 2}};
  const auto box = [](bool Checked) { return std::string(Checked ? "[X]" : "[ ]"); };
  // The whole text must match, blanks included. "ПЕНС-ОТМН" has 2 and 2, which gives "[ ] исходные
  // [X] назначение пенсии" and "[ ] корректирующие   [X] отменяющие". "-КОРР" leaves both boxes of
  // the first line open but still prints them.
  for (const auto &k : kinds)
    if (InfoKind == k.Kind)
      return {box(k.Info == 1) + " исходные   " + box(k.Info == 2) + " назначение пенсии",
              box(k.Correction == 1) + " корректирующие   " + box(k.Correction == 2) +
                  " отменяющие"};
  return {"", ""};
}

void InventoryRtfWrite(TRtfPage &Page, const TInventory &In) {
  Page.HeadWrite(Head());
  InventoryBodyWrite(Page, In);
  Page.EndWrite();
}

// The text names fonts 30 and 0 by number, so the head a caller writes before this body must
// define both in its font table, as TimesHead does.
void InventoryBodyWrite(TRtfPage &Page, const TInventory &In) {
  auto put = [&](const std::string &Text) { Page.Put(Text); };
  auto par = [&](const std::string &Text) { put("\\pard\\plain\\f30\\fs20 " + Text + "\\par"); };
  const auto bold = [](const std::string &Text) {
    std::string escaped;
    RtfTextEscape(Text, escaped);
    return "{\\b " + escaped + "}";
  };
  const bool szv4 = In.Szv4.has_value();
  // An empty block stands in for a pack of questionnaires, so the cells below can read its texts
  // without a test. The zero counts and the year would show, hence those are chosen by szv4.
  const TInventory::TSzv4 pack = In.Szv4.value_or(TInventory::TSzv4{});
  par("{\\ul Форма АДВ-6-1}\\tab Код по ОКУД " + RtfEmptyBox(13) + "\\tab Код по ОКПО " +
      RtfEmptyBox(13));
  par("{\\b\\fs28 Опись документов, }{\\b передаваемых страхователем в ПФР}");
  par("{\\b Реквизиты страхователя, передающего документы:}");
  par("Регистрационный номер ПФР " + Value(StrTrim(In.RegNumber)));
  par("ИНН " + Value(StrTrim(In.Inn)) + StrRepeat(" ", 10) + "КПП " + Value(StrTrim(In.Kpp)));
  par("Наименование (краткое) " + Value(StrTrim(In.Name)));
  par("Примечания: {\\f0 " + StrRepeat("_", 60) + "}");
  // Each table row on the form ends at 10065, whatever its inner edges are, which keeps the right
  // border in one straight line.
  const std::vector<int> two = {6096, 10065};
  put(Row(two, {"Наименование входящего документа", "Количество документов в пачке"},
          "\\fs18\\qc"));
  // The questionnaires' count stands centred in its cell, the row's name does not.
  put(Row(two,
          {"Анкета застрахованного лица (АДВ-1)", Centred(szv4 ? "" : bold(StrOfInt(In.Count)))}));
  // These kinds of documents are printed for the form's sake; their count cells stay empty in both
  // sorts of pack.
  for (const char *kind :
       {"Заявление об обмене страхового свидетельства (АДВ-2)",
        "Заявление о выдаче дубликата страхового свидетельства (АДВ-3)",
        "Сведения о трудовом стаже застрахованного лица за период до регистрации в системе "
        "обязательного пенсионного страхования (СЗВ-К)"})
    put(Row(two, {kind, ""}));
  put(Row({10065}, {"{\\b для индивидуальных сведений до 2002 года}"}, "\\qc"));
  for (const char *kind :
       {"Индивидуальные сведения о трудовом стаже, заработке (вознаграждении), доходе и "
        "начисленных взносах в ПФР (СЗВ-1 или СЗВ-3)",
        "Сводная  ведомость  форм  документов СЗВ-3, передаваемых           работодателем в ПФР "
        "(АДВ-10)"})
    put(Row(two, {kind, ""}));
  put(Row({10065}, {"{\\b для индивидуальных сведений, начиная с 2002 года}"}, "\\qc"));
  const std::vector<int> three = {6096, 8080, 10065};
  put(Row(three,
          {"Наименование входящего документа", "Количество документов в пачке",
           "Число застрахованных лиц, представленных в пачке"},
          "\\fs18\\qc"));
  put(Row(three, {"Индивидуальные сведения о страховом стаже и начисленных страховых взносах на "
                  "обязательное пенсионное страхование застрахованного лица (СЗВ-4-1 или "
                  "СЗВ-4-2)",
                  // Only the counts stand centred, as in the questionnaires' row.
                  Centred(szv4 ? bold(StrOfInt(pack.Documents)) : ""),
                  Centred(szv4 ? bold(StrOfInt(pack.Persons)) : "")}));
  par("Заполняется для пачки документов, сопровождаемой машинным носителем информации "
      "(дискетой):");
  par("Номер пачки документов, присвоенный страхователем " + Value(StrTrim(In.Pack)));
  par("Номер регистрации пачки в территориальном органе ПФР {\\ul " + StrRepeat(".", 20) + "/" +
      StrRepeat(".", 10) + "}");
  par("{\\fs16 номер\\tab год}");
  par("{\\b\\fs18 Заполняется для пачки документов, содержащей “Индивидуальные сведения о "
      "страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование "
      "застрахованного лица” (СЗВ-4-1 или СЗВ-4-2): }");
  // For questionnaires InfoKind is empty and matches no kind, so both lines come back empty and
  // the cells show their captions alone.
  const std::array<std::string, 2> kind = InventoryKindLines(pack.InfoKind);
  // Without an SZV-4 block the year becomes a row of dots to be filled in by hand.
  put(Row({6237, 10065},
          {"Расчетный период: " + (szv4 ? Value(StrTrim(pack.Year)) : StrRepeat(".", 10)) +
               " год\\line Код категории застрахованного лица " + Value(StrTrim(pack.Category)),
           "Тип cведений\\line " + bold(kind[0])}));
  put(Row({6237, 10065}, {"Код дополнительного тарифа {\\ul " + StrRepeat(".", 10) +
                              "}\\line Территориальные условия {\\ul " + StrRepeat(".", 10) + "}",
                          "Вид корректировки\\line " + bold(kind[1])}));
  put(Row({10065},
          {"Сведения о суммах начисленных страховых взносах (итого по пачке документов)"}));
  const std::vector<int> parts = {3460, 7230, 10065};
  put(Row(parts, {"страховая часть трудовой пенсии", "накопительная часть трудовой пенсии",
                  "по дополнительному тарифу"}));
  // The totals are printed as the texts they arrive as, with no summing or number formatting here.
  put(Row(parts, {bold(pack.InsuranceTotal), bold(pack.SavingsTotal), ""}, "\\qc"));
  par("{\\b\\fs18 Заполняется для пачки документов, содержащей формы “Индивидуальные сведения” "
      "СЗВ-1 или СЗВ-3: }");
  std::string quarters = "Отчетный период: ";
  // The quarter numbers stand in Times New Roman, as the underscores of the notes do.
  for (const char *q : {"I", "II", "III", "IV"})
    quarters += "{\\f0 " + std::string(q) + "} " + RtfEmptyBox(2) + " ";
  put(Row({10065}, {quarters + "квартал " + StrRepeat(".", 10) + " года"}));
  put(Row({10065}, {"Сведения о заработке (вознаграждении) и доходе за отчетный период, "
                    "учитываемые при назначении пенсии \\line (итого по пачке документов)"}));
  put(Row({3332, 10065},
          {"Всего начислено", "в том числе пособия по временной нетрудоспособности и стипендии"}));
  put(Row({3332, 10065}, {"", ""}));
  auto signCaption = [&](const char *Job) {
    par("{\\fs16 " + std::string(Job) + "\\tab Подпись\\tab Расшифровка подписи}");
  };
  // Job and name share one line: the right tab at 9923 twips makes the name end there, however
  // long the job is. The name is shortened first and escaped afterwards, so that the initials are
  // cut from plain text and not from an escape sequence.
  auto sign = [&](const std::string &Job, const std::array<std::string, 3> &Person) {
    std::string job, name;
    RtfTextEscape(Job, job);
    RtfTextEscape(SignShortName(Person), name);
    put("\\pard\\plain\\tqr\\tx9923\\f30\\fs20 {\\b\\i " + job + "}\\tab {\\b\\i " + name +
        "}\\par");
  };
  signCaption("Исполнитель");
  // The captions keep their order; only the pair of job and person under each of them changes
  // places.
  if (szv4)
    sign(In.BookJob, In.Book);
  else
    sign(In.BossJob, In.Boss);
  signCaption("Наименование должности руководителя");
  if (szv4)
    sign(In.BossJob, In.Boss);
  else
    sign(In.BookJob, In.Book);
  // The date is turned into YYYYMMDD and cut up again: 05.03.2010 becomes 20100305 and prints as
  // 05/03/2010. An empty result must skip the cutting, because substr throws when it starts beyond
  // the end of the text.
  std::string date = DateTextToYMD(StrTrim(In.Date), "");
  date = date.empty() ? "" : date.substr(6, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 4);
  par("Дата {\\b " + date + "} года\\tab М.П.");
}

} // namespace pfrrecords
